/*
 * Checks how the text of a numeric time is read into a number that is either whole or real. A text
 * can fail in two ways, each with its own message: it breaks the grammar, or it is well formed but
 * its value cannot be held.
 */
#include "calendar/num/timetext.h"

#include "general/errors.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

TEST(NumTimeTextTest, ReadsWholeAndRealNumbers) {
    struct Case {
        const char* text;
        Number number;
    };
    // The smallest 64-bit value is written as a subtraction because its digits without the sign do
    // not fit a signed literal.
    for (const Case& c : {
             Case{"42", std::int64_t{42}},
             Case{"-7", std::int64_t{-7}},
             Case{"007", std::int64_t{7}},
             Case{"0", std::int64_t{0}},
             Case{"-0", std::int64_t{0}},
             Case{"9223372036854775807", std::int64_t{9223372036854775807}},
             Case{"-9223372036854775808", std::int64_t{-9223372036854775807 - 1}},
             Case{"3.25", 3.25},
             Case{"2e+3", 2000.0},
             Case{"1e-05", 1e-05},
             Case{"-2.5e+20", -2.5e+20},
             Case{"5.0", 5.0},
         }) {
        SCOPED_TRACE(c.text);
        const Number number = parse_number_text(c.text);
        EXPECT_EQ(number, c.number);
        // A fraction or an exponent makes the number real even when its value is whole, as in
        // "5.0" and "2e+3".
        EXPECT_EQ(number.is_whole(), c.number.is_whole());
    }
}

TEST(NumTimeTextTest, RefusesTextsOutsideTheGrammar) {
    // An exponent needs a small e and a sign, so "1e5" and "1E+5" are refused while "2e+3" is
    // read.
    for (const char* text : {"1,5", "1x5", ".5", "5.", "+5", " 5", "5 ", "1E+5", "1e5", "1e+", "",
                             "-", "--5", "1.2.3", "0x10", "inf", "nan", "1e+5.0"}) {
        SCOPED_TRACE(text);
        testing::expect_error<ValueError>(
            [&] { parse_number_text(text); },
            "Time not on correct format = '" + std::string(text) + "'");
    }
}

TEST(NumTimeTextTest, RefusesNumbersThatAreNotFiniteOrDoNotFit) {
    // A whole number one past the 64-bit range is refused and not turned into a real one. 1e-400
    // is nearer to zero than a double can express.
    for (const char* text : {"9223372036854775808", "-9223372036854775809",
                             "99999999999999999999999999", "1e+999", "-1e+999", "1e-400"}) {
        SCOPED_TRACE(text);
        testing::expect_error<ValueError>(
            [&] { parse_number_text(text); },
            "Invalid time, time string = '" + std::string(text) + "'");
    }
}

}  // namespace
}  // namespace chronark
