/*
 * Checks that Bosparanian dates survive the trip to text and back through the formatter. format
 * returns the text with a flag, which stays false here even for years below zero because the minus
 * sign is written into the year itself. parse takes the text with such a flag and returns year,
 * month and day.
 */
#include "calendar/bosparanian/dateformatter.h"

#include "general/errors.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace chronark {
namespace {

using Date = std::tuple<BigInt, int, int>;

TEST(BosparanianDateFormatterTest, WritesPlainYearsAndMonthAbbreviations) {
    const BosparanianDateFormatter formatter;
    EXPECT_EQ(formatter.format(-5, 1, 1), std::make_pair(std::string("-5-PRA-01"), false));
    EXPECT_EQ(formatter.format(1000, 13, 5), std::make_pair(std::string("1000-NL-05"), false));
    EXPECT_EQ(formatter.format(0, 12, 30), std::make_pair(std::string("0-RAH-30"), false));
    EXPECT_EQ(formatter.format_sample_date(), "1700-PRA-01");
}

TEST(BosparanianDateFormatterTest, ReadsNegativeYearsAndUnknownMonthsAsNamelessDays) {
    const BosparanianDateFormatter formatter;
    EXPECT_EQ(formatter.parse("-5-PRA-01", false), Date(-5, 1, 1));
    EXPECT_EQ(formatter.parse(" -5-PRA-01 ", false), Date(-5, 1, 1));
    EXPECT_EQ(formatter.parse("1000-TSA-30", false), Date(1000, 8, 30));
    // An unknown month name reads as month 13. That month has five days, so day 3 passes here
    // while day 6 is refused below.
    EXPECT_EQ(formatter.parse("1000-XYZ-03", false), Date(1000, 13, 3));
    testing::expect_error<ValueError>([&] { formatter.parse("1000-XYZ-06", false); },
                                      "Invalid day");
    testing::expect_error<ValueError>([&] { formatter.parse("1000-PRA-31", false); },
                                      "Invalid day");
}

TEST(BosparanianDateFormatterTest, OtherSeparatorsLeaveTheSignToTheNumberReader) {
    BosparanianDateFormatter formatter;
    formatter.set_separators("/", "/");
    // With "/" between the parts, the only minus left in the text is the sign of the year.
    EXPECT_EQ(formatter.format(-5, 1, 1).first, "-5/PRA/01");
    EXPECT_EQ(formatter.parse("-5/PRA/01", false), Date(-5, 1, 1));
}

}  // namespace
}  // namespace chronark
