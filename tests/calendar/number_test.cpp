/*
 * Tests the text, arithmetic, order and limits of Number, which holds either a 64-bit whole number
 * or a finite double. The last test joins it with BigInt through multiply_truncated and
 * divide_floored, at the edge of what BigInt holds. What does not fit raises ValueError instead of
 * wrapping around or becoming infinite.
 */
#include "calendar/number.h"

#include "general/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace chronark {
namespace {

TEST(NumberTest, TextOfWholeAndRealNumbers) {
    // The pairs bracket the switch to exponents: 1e15 and 0.0001 are still written out, 1e16 and
    // 1e-05 are not. A real keeps a point or an exponent, so 50.0 cannot be mistaken for the whole
    // 50.
    const std::pair<Number, const char*> cases[] = {
        {Number(-50), "-50"},
        {Number(7), "7"},
        {Number(50.0), "50.0"},
        {Number(0.0001), "0.0001"},
        {Number(1e-05), "1e-05"},
        {Number(1e16), "1e+16"},
        {Number(1.5e20), "1.5e+20"},
        {Number(2000.0), "2000.0"},
        {Number(2.5), "2.5"},
        {Number(-0.5), "-0.5"},
        {Number(1e15), "1000000000000000.0"},
        {Number(123.456), "123.456"},
        {Number(0.1 + 0.2), "0.30000000000000004"},
        {Number(-1.5e-7), "-1.5e-07"},
        {Number(1e100), "1e+100"},
        {Number(0.0), "0.0"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number.to_string(), text);
    }
}

TEST(NumberTest, KeepsItsKindThroughArithmetic) {
    EXPECT_TRUE((Number(2) + Number(3)).is_whole());
    EXPECT_TRUE((Number(2) * Number(0.5)).is_real());
    EXPECT_TRUE(Number(7.9).truncated().is_whole());
    // Truncation goes toward zero, -7.9 to -7, while flooring goes down, -7.5 to -8.
    EXPECT_EQ(Number(-7.9).truncated(), Number(-7));
    EXPECT_EQ(Number(-7.5).floored(), Number(-8));
}

TEST(NumberTest, ComparesWholeAndRealExactly) {
    EXPECT_EQ(Number(5), Number(5.0));
    EXPECT_LT(Number(5), Number(5.5));
    EXPECT_GT(Number(-5), Number(-5.5));
    // 2^63 - 1 is not a double; the nearest double is 2^63, which is greater.
    EXPECT_LT(Number(std::numeric_limits<std::int64_t>::max()), Number(9223372036854775807.0));
    // The whole value is 2^53 + 1. Converted to a double it would round to 2^53 and compare equal.
    EXPECT_GT(Number(9007199254740993), Number(9007199254740992.0));
}

TEST(NumberTest, RefusesWhatItCannotHold) {
    EXPECT_THROW(Number(std::numeric_limits<double>::infinity()), ValueError);
    EXPECT_THROW(Number(std::nan("")), ValueError);
    EXPECT_THROW(Number(1e300) * Number(1e300), ValueError);
    EXPECT_THROW(Number(std::numeric_limits<std::int64_t>::max()) + Number(1), ValueError);
    // The smallest value is -2^63, and 2^63 is one more than the largest whole number.
    EXPECT_THROW(-Number(std::numeric_limits<std::int64_t>::min()), ValueError);
    EXPECT_THROW(Number(1e19).truncated(), ValueError);
    EXPECT_THROW(real_quotient(Number(1), Number(0)), ValueError);
}

TEST(NumberTest, ADeltaTimesARealReachesTheWholeRangeOfBigInt) {
    const double two_255 = std::ldexp(1.0, 255);
    // The largest double below 2^256, which BigInt still holds.
    const double below_two_256 = std::ldexp(1.0, 256) - std::ldexp(1.0, 203);
    for (const double factor : {two_255, below_two_256}) {
        for (const int sign : {1, -1}) {
            SCOPED_TRACE(sign * factor);
            const BigInt product = multiply_truncated(BigInt(sign), Number(factor));
            EXPECT_EQ(product.to_double(), sign * factor);
        }
    }
    // 1 / 2^255 is exact as a double, so the quotient is -2^255 itself and flooring changes
    // nothing.
    EXPECT_EQ(divide_floored(BigInt(-1), Number(1.0 / two_255)).to_double(), -two_255);
    EXPECT_THROW(multiply_truncated(BigInt(1), Number(std::ldexp(1.0, 256))), ValueError);
    EXPECT_THROW(multiply_truncated(BigInt(-1), Number(std::ldexp(1.0, 256))), ValueError);
    EXPECT_THROW(divide_floored(BigInt(1), Number(std::ldexp(1.0, -256))), ValueError);
}

}  // namespace
}  // namespace chronark
