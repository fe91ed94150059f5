/*
 * Tests PharaonicDateTime: its conversion to and from Time, its weeks, its year length and the
 * texts of its years. A year has twelve months of three ten-day weeks and a thirteenth month of
 * five days, so weeks and months end together. Invalid dates are refused on construction.
 */
#include "calendar/pharaonic/pharaonicdatetime.h"

#include "calendar/pharaonic/time.h"
#include "general/errors.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

TEST(PharaonicDateTimeTest, ConvertsToAndFromTimes) {
    EXPECT_EQ(PharaonicDateTime(1, 1, 1).to_time(), Time(PharaonicTime(BigInt(1448638), 0)));
    EXPECT_EQ(PharaonicDateTime(2773, 1, 1).to_time(), Time(PharaonicTime(BigInt(2460418), 0)));
    EXPECT_EQ(PharaonicDateTime::from_time(PharaonicTime(BigInt(2451545), 0)).debug_text(),
              "PharaonicDateTime<2748-09-13 00:00:00>");
    EXPECT_EQ(PharaonicDateTime::from_time(PharaonicTime(BigInt(-47), 0)).to_date_tuple(),
              std::make_tuple(BigInt(-3968), 1, 1));
}

TEST(PharaonicDateTimeTest, TenDayWeeksAndAShortWeekInMonthThirteen) {
    struct Case {
        int month, day;
        int day_of_week;
        bool weekend;
        int week_number;
        int days_in_week;
        const char* weekday_name;
    };
    // In months 1 to 12 the week number is (month - 1) * 3 + (day - 1) / 10 + 1, so 2-30 gives 3 +
    // 2 + 1 = 6. Month 13 has week number 0. Weekday indexes start at 0 on the first of a month,
    // and 8 and 9 are the weekend, which the five days of month 13 do not reach.
    for (const Case& c : {
             Case{1, 1, 0, false, 1, 10, "i"},
             Case{1, 9, 8, true, 1, 10, "ix"},
             Case{1, 10, 9, true, 1, 10, "x"},
             Case{1, 11, 0, false, 2, 10, "i"},
             Case{2, 30, 9, true, 6, 10, "x"},
             Case{12, 30, 9, true, 36, 10, "x"},
             Case{13, 1, 0, false, 0, 5, "i"},
             Case{13, 5, 4, false, 0, 5, "v"},
         }) {
        SCOPED_TRACE(std::to_string(c.month) + "-" + std::to_string(c.day));
        const PharaonicDateTime date_time(2772, c.month, c.day);
        const Time time = date_time.to_time();
        EXPECT_EQ(time.day_of_week(), c.day_of_week);
        EXPECT_EQ(time.is_weekend_day(), c.weekend);
        EXPECT_EQ(date_time.week_number(), c.week_number);
        EXPECT_EQ(date_time.days_in_week(), c.days_in_week);
        EXPECT_EQ(date_time.abbreviated_weekday_name(), c.weekday_name);
    }
}

TEST(PharaonicDateTimeTest, EveryYearHas365Days) {
    // Years divisible by four and years below 1 are among these, as that is where a leap rule
    // would show.
    for (int year : {-3968, -1, 0, 3, 4, 2772}) {
        SCOPED_TRACE(year);
        EXPECT_FALSE(PharaonicDateTime(year, 1, 1).is_leap_year());
        EXPECT_EQ(PharaonicDateTime(year, 1, 1).days_in_year(), 365);
        EXPECT_EQ(PharaonicDateTime::nbr_of_days_in_month(year, 13), 5);
    }
    testing::expect_error<ValueError>([] { PharaonicDateTime(2772, 13, 6); },
                                      "Invalid pharaonic date 2772-13-6");
    testing::expect_error<ValueError>([] { PharaonicDateTime(2772, 0, 1); },
                                      "Invalid pharaonic date 2772-0-1");
}

TEST(PharaonicDateTimeTest, YearsUpToZeroAreBc) {
    // Year 0 is 1 BC, so the number shown is 1 - year: 1 - (-3968) = 3969.
    EXPECT_EQ(PharaonicDateTime(0, 1, 1).formatted_year(), "1 BC");
    EXPECT_EQ(PharaonicDateTime(-3968, 1, 1).formatted_year(), "3969 BC");
    EXPECT_EQ(PharaonicDateTime(2773, 13, 1).abbreviated_month_name(), "IM");
}

}  // namespace
}  // namespace chronark
