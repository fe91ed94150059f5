/*
 * Tests the Coptic date and time value: conversion to and from day numbers, leap years, week
 * numbers, year texts and replacement of single fields. The constructor checks the date and throws
 * ValueError for a day that does not exist, so building an object is itself a test. Week numbers
 * are read from day numbers through at, because the interesting cases lie a day or two around a
 * new year.
 */
#include "calendar/coptic/copticdatetime.h"

#include "calendar/coptic/time.h"
#include "general/errors.h"
#include "support/error_text.h"
#include "support/fake_catalogue.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

// Gives midnight at the start of the julian day, as the second argument counts the seconds within
// the day.
CopticDateTime at(std::int64_t julian_day) {
    return CopticDateTime::from_time(CopticTime(BigInt(julian_day), 0));
}

TEST(CopticDateTimeTest, ConvertsToAndFromTimes) {
    EXPECT_EQ(CopticDateTime(1, 1, 1).to_time(), Time(CopticTime(BigInt(1825030), 0)));
    EXPECT_EQ(CopticDateTime(-4996, 1, 1).to_time(), Time(CopticTime(BigInt(-124), 0)));
    const CopticDateTime date_time =
        CopticDateTime::from_time(CopticTime(BigInt(2451545), 3 * 3600 + 7 * 60 + 9));
    EXPECT_EQ(date_time.to_tuple(), std::make_tuple(BigInt(1716), 4, 22, 3, 7, 9));
    EXPECT_EQ(date_time.debug_text(), "CopticDateTime<1716-04-22 03:07:09>");
}

TEST(CopticDateTimeTest, MonthThirteenHasSixDaysInLeapYearsOnly) {
    for (int year : {3, 7, -1, -5, 1739}) {
        SCOPED_TRACE(year);
        EXPECT_TRUE(CopticDateTime::year_is_leap_year(year));
        // Year 3 is a leap year because year 4 is divisible by 4. The constructor would throw here
        // if day 6 were refused.
        EXPECT_EQ(CopticDateTime(year, 13, 6).days_in_year(), 366);
    }
    for (int year : {0, 1, 4, -4}) {
        SCOPED_TRACE(year);
        EXPECT_FALSE(CopticDateTime::year_is_leap_year(year));
        EXPECT_EQ(CopticDateTime::nbr_of_days_in_month(year, 13), 5);
    }
    EXPECT_EQ(CopticDateTime::nbr_of_days_in_month(0, 12), 30);
    // The message writes month and day without leading zeros, unlike debug_text above.
    testing::expect_error<ValueError>([] { CopticDateTime(-4, 13, 6); },
                                      "Invalid coptic date -4-13-6");
    testing::expect_error<ValueError>([] { CopticDateTime(5, 14, 1); },
                                      "Invalid coptic date 5-14-1");
    testing::expect_error<ValueError>([] { CopticDateTime(5, 2, 31); },
                                      "Invalid coptic date 5-2-31");
}

TEST(CopticDateTimeTest, WeekNumbersStartOnTheWeekOfDayFour) {
    // 1740-01-01 is julian day 2460200, a Psh (1); the day before, 1739-13-06, is the
    // first day of week 1 of 1740.
    EXPECT_EQ(at(2460200).abbreviated_weekday_name(), "Psh");
    EXPECT_EQ(at(2460200).week_number(), 1);
    EXPECT_EQ(at(2460199).to_date_tuple(), std::make_tuple(BigInt(1739), 13, 6));
    EXPECT_EQ(at(2460199).week_number(), 1);
    // Week 1 runs from 2460199 to 2460205 and holds day 4 of 1740. The day before it therefore
    // still closes week 52 of 1739.
    EXPECT_EQ(at(2460198).week_number(), 52);
    EXPECT_EQ(at(2460206).week_number(), 2);
}

TEST(CopticDateTimeTest, EarliestDaysHaveWeekNumbers) {
    // Week 1 of -4996 would start two days before the calendar's first day.
    EXPECT_EQ(at(-124).week_number(), 1);
    // Day -124 is weekday 2, so its week would run from -126 to -120. Only five of its days exist,
    // and -119 opens week 2.
    EXPECT_EQ(at(-120).week_number(), 1);
    EXPECT_EQ(at(-119).week_number(), 2);
    // This is day 238, a weekday 0. Its week holds the last three days of -4996 and days 1 to 4 of
    // -4995, so it counts for the new year.
    EXPECT_EQ(CopticDateTime(-4996, 13, 3).week_number(), 1);  // week 1 of -4995
}

TEST(CopticDateTimeTest, YearsUpToZeroAreBc) {
    const testing::FakeCatalogue catalogue({{"- -", "Epag."}});
    // The number before BC is 1 minus the year, so 0 gives 1 and -4 gives 5.
    EXPECT_EQ(CopticDateTime(0, 1, 1).formatted_year(), "1 BC");
    EXPECT_EQ(CopticDateTime(-4, 1, 1).formatted_year(), "5 BC");
    EXPECT_EQ(CopticDateTime(1716, 1, 1).formatted_year(), "1716");
    EXPECT_TRUE(CopticDateTime(0, 1, 1).is_bc());
    EXPECT_EQ(CopticDateTime(1716, 13, 1).abbreviated_month_name(), "Epag.");
}

TEST(CopticDateTimeTest, ReplaceTestsTheNewDate) {
    const CopticDateTime leap_day(3, 13, 6);
    DateTimeChanges changes;
    changes.year = BigInt(7);
    EXPECT_EQ(leap_day.replace(changes).to_date_tuple(), std::make_tuple(BigInt(7), 13, 6));
    changes.year = BigInt(4);
    // replace keeps month 13 and day 6 and checks them against the new year. Year 7 has that day,
    // year 4 does not.
    testing::expect_error<ValueError>([&] { leap_day.replace(changes); },
                                      "Invalid coptic date 4-13-6");
}

}  // namespace
}  // namespace chronark
