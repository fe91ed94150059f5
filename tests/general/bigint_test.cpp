#include "general/bigint.h"

#include "general/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

TEST(BigIntTest, FloorDivisionAndModuloFollowTheDivisorsSign) {
    struct Case {
        int a, b, quotient, remainder;
    };
    for (const Case& c : {Case{7, 2, 3, 1}, Case{-7, 2, -4, 1}, Case{7, -2, -4, -1},
                          Case{-7, -2, 3, -1}, Case{-8, 2, -4, 0}, Case{0, -3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ(floor_div(c.a, c.b), BigInt(c.quotient));
        EXPECT_EQ(floor_mod(c.a, c.b), BigInt(c.remainder));
    }
}

TEST(BigIntTest, HoldsNumbersFarBeyondSixtyFourBits) {
    const BigInt min_day = BigInt::parse("-1000000000000000000000000000000000000000000000000");
    const BigInt seconds = min_day * 86400;
    EXPECT_EQ(seconds.to_string(), "-86400000000000000000000000000000000000000000000000000");
    EXPECT_EQ(floor_div(seconds, 86400), min_day);
    EXPECT_FALSE(seconds.fits_int64());
    EXPECT_DOUBLE_EQ(min_day.to_double(), -1e48);
}

TEST(BigIntTest, KnowsWhichNumbersFitSixtyFourBits) {
    struct Case {
        const char* text;
        bool fits;
    };
    for (const Case& c : {Case{"0", true}, Case{"-1", true}, Case{"9223372036854775807", true},
                          Case{"-9223372036854775808", true}, Case{"9223372036854775808", false},
                          Case{"-9223372036854775809", false}, Case{"18446744073709551616", false},
                          Case{"-18446744073709551615", false}}) {
        SCOPED_TRACE(c.text);
        const BigInt number = BigInt::parse(c.text);
        EXPECT_EQ(number.fits_int64(), c.fits);
        EXPECT_EQ(number.to_string(), c.text);
        if (c.fits) {
            EXPECT_EQ(std::to_string(number.to_int64()), c.text);
        } else {
            EXPECT_THROW(number.to_int64(), ValueError);
        }
    }
}

TEST(BigIntTest, RefusesOverflowAndBadTextAsValueErrors) {
    const BigInt big = BigInt::parse("1" + std::string(76, '0'));
    EXPECT_THROW(big * big, ValueError);
    EXPECT_THROW(floor_div(1, 0), ValueError);
    EXPECT_THROW(floor_mod(1, 0), ValueError);
    EXPECT_THROW(BigInt::parse(std::string(200, '9')), ValueError);
    for (const char* text : {"", "-", "1.5", " 1", "1e3", "0x10"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(BigInt::parse(text), ValueError);
    }
    EXPECT_THROW(BigInt::parse("9223372036854775808").to_int64(), ValueError);
    EXPECT_EQ(BigInt::parse("-0042").to_int64(), -42);
}

}  // namespace
}  // namespace chronark
