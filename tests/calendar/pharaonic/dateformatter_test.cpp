/*
 * Tests how PharaonicDateFormatter writes and reads dates of a year with thirteen months, first
 * with month numbers, then with abbreviated names. Writing gives the text with a flag for BC
 * years, and reading takes that flag back.
 */
#include "calendar/pharaonic/dateformatter.h"

#include "general/errors.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace chronark {
namespace {

using Date = std::tuple<BigInt, int, int>;

TEST(PharaonicDateFormatterTest, WritesAndReadsThirteenMonths) {
    const PharaonicDateFormatter formatter;
    EXPECT_EQ(formatter.format(2773, 1, 1), std::make_pair(std::string("2773-01-01"), false));
    // Year 0 is 1 BC, so year -3968 is written as 1 - (-3968) = 3969 with the flag set.
    EXPECT_EQ(formatter.format(-3968, 13, 5), std::make_pair(std::string("3969-13-05"), true));
    EXPECT_EQ(formatter.parse("2772-13-05", false), Date(2772, 13, 5));
    EXPECT_EQ(formatter.parse("3969-01-01", true), Date(-3968, 1, 1));
    EXPECT_EQ(formatter.format_sample_date(), "1700-01-01");
    // Month 13 ends at day 5, so day 6 is refused.
    testing::expect_error<ValueError>([&] { formatter.parse("2772-13-06", false); }, "Invalid day");
    testing::expect_error<ValueError>([&] { formatter.parse("2772-14-01", false); },
                                      "Invalid month");
}

TEST(PharaonicDateFormatterTest, MonthNamesAndTheirQuotedRefusal) {
    PharaonicDateFormatter formatter;
    formatter.use_abbreviated_name_for_month(true);
    EXPECT_EQ(formatter.format(2772, 13, 5).first, "2772-IM-05");
    EXPECT_EQ(formatter.parse("2772-IM-05", false), Date(2772, 13, 5));
    EXPECT_EQ(formatter.parse("2772-III Shemu-30", false), Date(2772, 11, 30));
    // Names match by case: "im" is not "IM".
    testing::expect_error<ValueError>([&] { formatter.parse("2772-im-05", false); },
                                      "Could not find month name \"im\".");
}

}  // namespace
}  // namespace chronark
