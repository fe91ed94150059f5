/*
 * Checks how whole and real numbers are read from text and written to it. Reading allows a sign
 * and blanks around the number, and answers nullopt for malformed text and for values too large to
 * hold. Writing gives the shortest text that reads back to the same value. shortest_texts()
 * gathers written samples, which one test compares with fixed strings and another with the same
 * samples made under a decimal-comma locale.
 */
#include "utils/numbertext.h"

#include "support/decimal_comma_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace chronark {
namespace {

TEST(NumberTextTest, WholeNumbersTakeASignAndBlanksOnly) {
    EXPECT_EQ(read_whole_number("12"), 12);
    EXPECT_EQ(read_whole_number(" -7\t"), -7);
    EXPECT_EQ(read_whole_number("+3\n"), 3);
    EXPECT_EQ(read_whole_number("007"), 7);
    // Both ends of the 64-bit range are read; one step beyond either end, as in
    // 9223372036854775808 below, gives nullopt instead of wrapping round.
    EXPECT_EQ(read_whole_number("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(read_whole_number("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    const std::string four_hundred_digits(400, '9');
    // Blanks count only at the ends: "1 2" and "1\n2" are refused although " -7\t" is read above.
    // A sign needs digits directly after it.
    for (const std::string& text :
         {std::string(), std::string(" "), std::string("-"), std::string("+"), std::string("+-1"),
          std::string("--1"), std::string("12abc"), std::string("1 2"), std::string("1.0"),
          std::string("1e3"), std::string("0x10"), std::string("9223372036854775808"),
          std::string("-9223372036854775809"), four_hundred_digits, std::string("1\n2"),
          std::string("\xd9\xa3")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(read_whole_number(text), std::nullopt);
    }
}

TEST(NumberTextTest, RealNumbersTakeAPointAndAnExponent) {
    struct Case {
        const char* text;
        double value;
    };
    // A value too small for a double becomes zero, as 1e-999 does, while one too large, as 1e999
    // below, is refused. With only zeros before the exponent, its size does not matter.
    for (const Case& c :
         {Case{"2.5", 2.5}, Case{"-0.5", -0.5}, Case{"1e-05", 1e-05}, Case{" +1E5 ", 1e5},
          Case{".5", 0.5}, Case{"5.", 5.0}, Case{"12", 12.0}, Case{"1e-999", 0.0},
          Case{"0.000e99999999999", 0.0}, Case{"1.7976931348623157e308", 1.7976931348623157e308}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_real_number(c.text), c.value);
    }
    // Equality cannot tell -0.0 from 0.0, so the sign bit is checked on its own.
    EXPECT_TRUE(std::signbit(*read_real_number("-1e-999")));
    const std::string four_hundred_digits(400, '1');
    // Words such as inf and nan and the hexadecimal form are refused too, although the C library's
    // strtod accepts them.
    for (const std::string& text :
         {std::string(), std::string("-"), std::string("."), std::string("1e"), std::string("e5"),
          std::string("1e+"), std::string("1.2.3"), std::string("1,5"), std::string("inf"),
          std::string("nan"), std::string("0x1p3"), std::string("1e999"), std::string("-1e999"),
          std::string("1e99999999999999999999"), four_hundred_digits, std::string("1\n.5")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(read_real_number(text), std::nullopt);
    }
    // Long but in range: read to the nearest double.
    EXPECT_EQ(read_real_number("0." + four_hundred_digits), 0.11111111111111111);
}

// The values lie on both sides of the change to exponent form: 1e15 is written in full and 1e16 as
// 1e+16, 0.0001 in full and 1e-05 with an exponent. This is a function so that it can run again
// under another locale.
std::vector<std::string> shortest_texts() {
    std::vector<std::string> texts;
    for (double value : {2.0, 3.5, -0.5, 0.1 + 1.0, 1e16, 1e15, 1e-05, 0.0001, 1.5e20, -0.0}) {
        texts.push_back(real_number_text(value));
    }
    texts.push_back(whole_number_text(-42));
    // Reading takes part as well: if it failed under a locale, the list would be one text shorter
    // and the comparison would show it.
    if (const auto read = read_real_number("2.5")) {
        texts.push_back(real_number_text(*read));
    }
    return texts;
}

TEST(NumberTextTest, RealTextsAreTheShortestThatReadBack) {
    const std::vector<std::string> expected = {
        "2.0",   "3.5",    "-0.5",    "1.1",  "1e+16", "1000000000000000.0",
        "1e-05", "0.0001", "1.5e+20", "-0.0", "-42",   "2.5"};
    EXPECT_EQ(shortest_texts(), expected);
    // These include the smallest positive double, 5e-324, and the largest finite one, so the round
    // trip is tried at both ends.
    for (double value : {0.1, 1.0 / 3.0, 123456.789e-20, 5e-324, 1.7976931348623157e308}) {
        EXPECT_EQ(read_real_number(real_number_text(value)), value) << real_number_text(value);
    }
}

TEST(NumberTextTest, ReadingAndWritingIgnoreTheProcessLocale) {
    const auto under_comma = testing::texts_under_decimal_comma_locale(shortest_texts);
    // Without such a locale the comparison would prove nothing, so the test is skipped rather than
    // passed.
    if (!under_comma) {
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    }
    EXPECT_EQ(*under_comma, shortest_texts());
}

}  // namespace
}  // namespace chronark
