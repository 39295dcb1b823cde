#pragma once

// An exact fraction of two 64-bit whole numbers, for figures whose inputs are
// typed decimals: 45.58 % at 2.30 has an edge of exactly 4.834 %, which double
// arithmetic lands beside (4.83399999999998). A result that no longer fits
// throws FractionOverflow, and the caller falls back to doubles.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace orvanta {

struct FractionOverflow : std::overflow_error {
    FractionOverflow() : std::overflow_error("fraction out of range") {}
};

class Fraction {
public:
    Fraction(std::int64_t whole = 0) : m_num(whole), m_den(1) {}  // NOLINT: as a number converts
    // Throws FractionOverflow for a denominator of 0.
    Fraction(std::int64_t num, std::int64_t den);

    std::int64_t Numerator() const { return m_num; }
    std::int64_t Denominator() const { return m_den; }
    // The nearest double, by one rounding where both parts are within 2^53.
    double ToDouble() const;

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, const Fraction& b);
    friend bool operator<(const Fraction& a, const Fraction& b);
    friend bool operator>(const Fraction& a, const Fraction& b) { return b < a; }
    friend bool operator==(const Fraction& a, const Fraction& b) {
        return a.m_num == b.m_num && a.m_den == b.m_den;
    }

private:
    std::int64_t m_num;
    std::int64_t m_den;  // above 0, and no common factor with m_num
};

// A typed plain decimal ("45.58", "2,3", "7"; either mark, no sign, no
// exponent) as the fraction it is exactly; none for anything else or for more
// digits than 64 bits hold.
std::optional<Fraction> ExactDecimal(std::string_view text);

}  // namespace orvanta
