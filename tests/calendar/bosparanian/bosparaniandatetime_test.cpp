/*
 * Checks BosparanianDateTime through its conversions, weekdays, week numbers, names and refused
 * dates. The helper at builds a value from a julian day, while other cases start from year, month
 * and day, so both ways in are used. The week cases follow from the weekday that the julian day
 * gives.
 */
#include "calendar/bosparanian/bosparaniandatetime.h"

#include "calendar/bosparanian/time.h"
#include "general/errors.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

// The 0 stands for midnight, as the 00:00:00 in the debug text below shows.
BosparanianDateTime at(std::int64_t julian_day) {
    return BosparanianDateTime::from_time(BosparanianTime(BigInt(julian_day), 0));
}

TEST(BosparanianDateTimeTest, ConvertsToAndFromTimes) {
    EXPECT_EQ(BosparanianDateTime(1000, 1, 1).to_time(), Time(BosparanianTime(BigInt(3029497), 0)));
    EXPECT_EQ(at(5369833).debug_text(), "BosparanianDateTime<7411-11-22 00:00:00>");
    EXPECT_EQ(at(0).to_date_tuple(), std::make_tuple(BigInt(-7300), 1, 4));
}

TEST(BosparanianDateTimeTest, WeekdaysWeekendsAndNames) {
    const Time market_day = BosparanianDateTime(1000, 1, 1).to_time();
    // Weekdays count from Wind day as 0: day 3029495 is a Wind day, so 3029497, two days later,
    // has index 2.
    EXPECT_EQ(market_day.day_of_week(), 2);
    EXPECT_FALSE(market_day.is_weekend_day());
    EXPECT_EQ(at(3029497).abbreviated_weekday_name(), "Market");
    EXPECT_TRUE(at(3029495).to_time().is_weekend_day());  // Wind day
    EXPECT_TRUE(at(3029498).to_time().is_weekend_day());  // Praios day
    EXPECT_EQ(at(3029497).month_name(), "Praios");
    EXPECT_EQ(BosparanianDateTime(1000, 13, 1).month_name(), "Nameless Days");
    EXPECT_EQ(BosparanianDateTime(1000, 13, 1).abbreviated_month_name(), "NL");
}

TEST(BosparanianDateTimeTest, WeekOneStartsOnTheWindDayBeforeDayFour) {
    struct Case {
        int year, month, day;
        int week_number;
    };
    // Day 1 of year 1000 has weekday 2, so the Wind day before it is 999-13-4 and week 1 runs from
    // there to 1000-1-5. The next seven days, 1-6 to 1-12, are week 2. The last days of a year can
    // thus belong to week 1 of the next, as 1000-13-5 does.
    for (const Case& c : {
             Case{999, 13, 3, 52},
             Case{999, 13, 4, 1},
             Case{999, 13, 5, 1},
             Case{1000, 1, 1, 1},
             Case{1000, 1, 5, 1},
             Case{1000, 1, 6, 2},
             Case{1000, 1, 12, 2},
             Case{1000, 1, 13, 3},
             Case{1000, 13, 5, 1},
         }) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(BosparanianDateTime(c.year, c.month, c.day).week_number(), c.week_number);
    }
}

TEST(BosparanianDateTimeTest, YearsCarryBfAndNeverBc) {
    EXPECT_EQ(BosparanianDateTime(1000, 1, 1).formatted_year(), "1000BF");
    EXPECT_EQ(BosparanianDateTime(-5, 1, 1).formatted_year(), "-5BF");
    EXPECT_EQ(BosparanianDateTime(0, 1, 1).formatted_year(), "0BF");
    EXPECT_FALSE(BosparanianDateTime(-5, 1, 1).is_bc());
    EXPECT_EQ(BosparanianDateTime(-5, 1, 1).days_in_year(), 365);
    EXPECT_EQ(BosparanianDateTime::last_month(), 13);
    // Month 13 ends at day 5 and the other months at day 30, so both dates are one day too far.
    testing::expect_error<ValueError>([] { BosparanianDateTime(1000, 13, 6); },
                                      "Invalid bosparanian date 1000-13-6");
    testing::expect_error<ValueError>([] { BosparanianDateTime(1000, 3, 31); },
                                      "Invalid bosparanian date 1000-3-31");
}

}  // namespace
}  // namespace chronark
