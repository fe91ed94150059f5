/*
 * Checks the Bosparanian conversions between julian days and dates in both directions. Fixed
 * anchor dates pin the calendar to known days, and sweeps through expect_days_follow cover long
 * stretches and very large values.
 */
#include "calendar/bosparanian/bosparanian2julian.h"
#include "calendar/bosparanian/julian2bosparanian.h"

#include "support/day_sweep.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

using testing::Ymd;

// Twelve months of 30 days and a thirteenth of 5 make 365 days in each year.
const testing::CalendarConversions kBosparanian{
    bosparanian_day_to_ymd, ymd_to_bosparanian_day,
    [](const BigInt&, int month) { return month < 13 ? 30 : 5; }};

TEST(BosparanianConversionTest, AnchorDates) {
    struct Case {
        const char* julian_day;
        Ymd date;
    };
    // Year 1000 starts 1000 * 365 = 365000 days after year 0: 2664497 + 365000 = 3029497. Its last
    // day is 364 days later, 3029861.
    for (const Case& c : {
             Case{"2664497", {0, 1, 1}},
             Case{"3029497", {1000, 1, 1}},
             Case{"3029496", {999, 13, 5}},
             Case{"3029861", {1000, 13, 5}},
             Case{"5369833", {7411, 11, 22}},
             Case{"0", {-7300, 1, 4}},
         }) {
        SCOPED_TRACE(c.julian_day);
        const BigInt julian_day = BigInt::parse(c.julian_day);
        EXPECT_EQ(bosparanian_day_to_ymd(julian_day), c.date);
        const auto& [year, month, day] = c.date;
        EXPECT_EQ(ymd_to_bosparanian_day(year, month, day), julian_day);
    }
}

TEST(BosparanianConversionTest, EveryDayFollowsTheDayBefore) {
    testing::expect_days_follow(kBosparanian, -500'000, 1'000'000);
}

TEST(BosparanianConversionTest, RoundTripsDownToTheEarliestDay) {
    // The earliest julian day, -10^48, lies in a year of about -2.74e45.
    const BigInt min_julian_day = BigInt::parse("-1" + std::string(48, '0'));
    EXPECT_EQ(bosparanian_day_to_ymd(min_julian_day),
              Ymd(BigInt::parse("-2739726027397260273972602739726027397260281273"), 5, 29));
    // Each step cuts the distance to zero to about a third, and 400 days exceed a year, so each
    // stretch crosses a year's end.
    for (BigInt start = min_julian_day; start < BigInt(-1'000'000);
         start = floor_div(start, 3) - 11) {
        testing::expect_days_follow(kBosparanian, start, start + 400);
    }
    for (BigInt start = 1'000'000; start < -min_julian_day; start = start * 3 + 7) {
        testing::expect_days_follow(kBosparanian, start, start + 400);
    }
}

}  // namespace
}  // namespace chronark
