#include "core/numeric/fraction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace orvanta {
namespace {

TEST(Fraction, ArithmeticStaysExactAndReduced) {
    const Fraction p = *ExactDecimal("45.58") / Fraction(100);
    const Fraction odds = *ExactDecimal("2,30");
    const Fraction edge = p * odds - Fraction(1);
    EXPECT_EQ(edge, Fraction(2417, 50000));
    EXPECT_EQ((edge * Fraction(100)).ToDouble(), 4.834);
    EXPECT_EQ(Fraction(1) / Fraction(3) + Fraction(1, 6), Fraction(1, 2));
    EXPECT_EQ(Fraction(3, -6), Fraction(-1, 2));
    EXPECT_TRUE(Fraction(1, 3) < Fraction(34, 100));
    EXPECT_TRUE(Fraction(-1, 2) < Fraction(0));
}

TEST(Fraction, WhatDoesNotFitThrows) {
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    EXPECT_THROW(Fraction(1, 0), FractionOverflow);
    EXPECT_THROW(Fraction(big) + Fraction(1), FractionOverflow);
    EXPECT_THROW(Fraction(big) * Fraction(2), FractionOverflow);
    EXPECT_THROW(Fraction(1) / Fraction(0), FractionOverflow);
    EXPECT_THROW((void)(Fraction(big, 2) < Fraction(big - 2, 3)), FractionOverflow);
}

TEST(Fraction, OnlyPlainDecimalsAreRead) {
    EXPECT_EQ(ExactDecimal("7"), Fraction(7));
    EXPECT_EQ(ExactDecimal("0.125"), Fraction(1, 8));
    EXPECT_EQ(ExactDecimal(".5"), Fraction(1, 2));
    for (const char* text : {"", ".", "1.2.3", "-1", "1e3", "2 ", "99999999999999999999"}) {
        EXPECT_FALSE(ExactDecimal(text)) << text;
    }
}

}  // namespace
}  // namespace orvanta
