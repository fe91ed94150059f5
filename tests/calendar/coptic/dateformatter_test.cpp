/*
 * Checks how Coptic dates are written and read, with month numbers and with month names. Years up
 * to 0 are written as positive numbers, and the flag beside the text marks them as BC; parse needs
 * the same flag to get the year back. A date that does not exist is refused with ValueError, and
 * the message names the part that failed.
 */
#include "calendar/coptic/dateformatter.h"

#include "general/errors.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace chronark {
namespace {

using Date = std::tuple<BigInt, int, int>;

TEST(CopticDateFormatterTest, WritesAndReadsThirteenMonths) {
    const CopticDateFormatter formatter;
    EXPECT_EQ(formatter.format(1716, 4, 22), std::make_pair(std::string("1716-04-22"), false));
    // Year 0 is written as 1 with the flag set, padded to four digits.
    EXPECT_EQ(formatter.format(0, 13, 5), std::make_pair(std::string("0001-13-05"), true));
    EXPECT_EQ(formatter.format(-4, 1, 1), std::make_pair(std::string("0005-01-01"), true));
    EXPECT_EQ(formatter.parse("1739-13-06", false), Date(1739, 13, 6));
    // 2 BC is year -1. It has the sixth day because the year after it, 0, is divisible by 4.
    EXPECT_EQ(formatter.parse("0002-13-06", true), Date(-1, 13, 6));
    EXPECT_EQ(formatter.format_sample_date(), "1700-01-01");
}

TEST(CopticDateFormatterTest, RefusesMonthsAndDaysThatDoNotExist) {
    const CopticDateFormatter formatter;
    testing::expect_error<ValueError>([&] { formatter.parse("1716-14-01", false); },
                                      "Invalid month");
    testing::expect_error<ValueError>([&] { formatter.parse("1716-00-01", false); },
                                      "Invalid month");
    // 1740 follows the leap year 1739, so its month 13 ends with day 5.
    testing::expect_error<ValueError>([&] { formatter.parse("1740-13-06", false); }, "Invalid day");
    testing::expect_error<ValueError>([&] { formatter.parse("1716-02-31", false); }, "Invalid day");
    // 5 BC is year -4, which has no sixth day in month 13.
    testing::expect_error<ValueError>([&] { formatter.parse("0005-13-06", true); }, "Invalid day");
}

TEST(CopticDateFormatterTest, MonthNamesReadBackUnlessTheyHoldTheSeparator) {
    CopticDateFormatter formatter;
    formatter.use_abbreviated_name_for_month(true);
    formatter.set_separators("/", "/");
    EXPECT_EQ(formatter.format(1716, 13, 2).first, "1716/- -/02");
    EXPECT_EQ(formatter.parse("1716/- -/02", false), Date(1716, 13, 2));
    EXPECT_EQ(formatter.parse("1716/II Akhet/30", false), Date(1716, 2, 30));
    // Month names are matched with their case, and an unknown name is an error here, not a
    // fallback to month 13.
    testing::expect_error<ValueError>([&] { formatter.parse("1716/ii akhet/30", false); },
                                      "Could not find month name ii akhet.");
    // With the separators "-" the name of month 13 is cut at its own minus.
    formatter.set_separators("-", "-");
    const std::string text = formatter.format(1716, 13, 2).first;
    EXPECT_EQ(text, "1716-- --02");
    // The name "- -" holds the separator, so the parts cannot be told apart. The test asks only
    // for a ValueError and leaves the message open.
    EXPECT_THROW(formatter.parse(text, false), ValueError);
}

}  // namespace
}  // namespace chronark
