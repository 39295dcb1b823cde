#include "core/numeric/fraction.h"

#include <cstdlib>
#include <numeric>

namespace orvanta {

namespace {

std::int64_t Checked(bool overflowed, std::int64_t value) {
    if (overflowed) {
        throw FractionOverflow();
    }
    return value;
}

// The result is read only after the builtin has written it: arguments of one
// call are evaluated in no set order.
std::int64_t Mul(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    const bool overflowed = __builtin_mul_overflow(a, b, &out);
    return Checked(overflowed, out);
}

std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    const bool overflowed = __builtin_add_overflow(a, b, &out);
    return Checked(overflowed, out);
}

std::int64_t Sub(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    const bool overflowed = __builtin_sub_overflow(a, b, &out);
    return Checked(overflowed, out);
}

constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;

}  // namespace

Fraction::Fraction(std::int64_t num, std::int64_t den) {
    // The one value whose negation overflows is kept out, so signs can move.
    if (den == 0 || num == INT64_MIN || den == INT64_MIN) {
        throw FractionOverflow();
    }
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t common = std::gcd(num, den);
    m_num = num / common;
    m_den = den / common;
}

double Fraction::ToDouble() const {
    if (std::llabs(m_num) <= kExactInDouble && m_den <= kExactInDouble) {
        return static_cast<double>(m_num) / static_cast<double>(m_den);
    }
    return static_cast<double>(static_cast<long double>(m_num) / static_cast<long double>(m_den));
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    const std::int64_t common = std::gcd(a.m_den, b.m_den);
    const std::int64_t left = b.m_den / common;
    return {Add(Mul(a.m_num, left), Mul(b.m_num, a.m_den / common)), Mul(a.m_den, left)};
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return a + Fraction(Sub(0, b.m_num), b.m_den);
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    // Cross-cancelling first keeps the products small.
    // Both denominators are above 0, so neither divisor is.
    const std::int64_t g1 = std::gcd(a.m_num, b.m_den);
    const std::int64_t g2 = std::gcd(b.m_num, a.m_den);
    return {Mul(a.m_num / g1, b.m_num / g2), Mul(a.m_den / g2, b.m_den / g1)};
}

Fraction operator/(const Fraction& a, const Fraction& b) {
    return a * Fraction(b.m_den, b.m_num);
}

bool operator<(const Fraction& a, const Fraction& b) {
    return Mul(a.m_num, b.m_den) < Mul(b.m_num, a.m_den);
}

std::optional<Fraction> ExactDecimal(std::string_view text) {
    std::int64_t digits = 0;
    std::int64_t scale = 1;
    bool mark = false;
    bool any_digit = false;
    try {
        for (const char c : text) {
            if (c == '.' || c == ',') {
                if (mark) {
                    return std::nullopt;
                }
                mark = true;
            } else if (c >= '0' && c <= '9') {
                any_digit = true;
                digits = Add(Mul(digits, 10), c - '0');
                scale = mark ? Mul(scale, 10) : scale;
            } else {
                return std::nullopt;
            }
        }
        if (!any_digit) {
            return std::nullopt;
        }
        return Fraction(digits, scale);
    } catch (const FractionOverflow&) {
        return std::nullopt;
    }
}

}  // namespace orvanta
