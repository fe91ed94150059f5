/*
 * Tests the conversion between Julian days and pharaonic dates in both directions. Fixed anchor
 * dates pin the count, then sweeps check that consecutive days give consecutive dates, from the
 * earliest day on and in windows at ever larger days. Days before -47 are refused.
 */
#include "calendar/pharaonic/pharaonic2julian.h"
#include "calendar/pharaonic/julian2pharaonic.h"

#include "general/errors.h"
#include "support/day_sweep.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

using testing::Ymd;

// Gives the sweeps both conversions and the month lengths, which add up to 12 * 30 + 5 = 365 days.
const testing::CalendarConversions kPharaonic{
    julian_day_to_pharaonic_ymd, pharaonic_ymd_to_julian_day,
    [](const BigInt&, int month) { return month < 13 ? 30 : 5; }};

TEST(PharaonicConversionTest, AnchorDates) {
    struct Case {
        const char* julian_day;
        Ymd date;
    };
    // The cases can be worked by hand: 2451545 - 1448638 = 1002907 = 2747 * 365 + 252, and 252 = 8
    // * 30 + 12, which is year 2748, month 9, day 13.
    for (const Case& c : {
             Case{"1448638", {1, 1, 1}},
             Case{"-47", {-3968, 1, 1}},
             Case{"5369833", {10744, 1, 1}},
             Case{"2451545", {2748, 9, 13}},
             Case{"2460418", {2773, 1, 1}},
             Case{"2460417", {2772, 13, 5}},
         }) {
        SCOPED_TRACE(c.julian_day);
        const BigInt julian_day = BigInt::parse(c.julian_day);
        EXPECT_EQ(julian_day_to_pharaonic_ymd(julian_day), c.date);
        const auto& [year, month, day] = c.date;
        EXPECT_EQ(pharaonic_ymd_to_julian_day(year, month, day), julian_day);
    }
}

TEST(PharaonicConversionTest, EveryDayFollowsTheDayBefore) {
    ASSERT_EQ(julian_day_to_pharaonic_ymd(-47), Ymd(-3968, 1, 1));
    testing::expect_days_follow(kPharaonic, -47, 1'500'000);
}

TEST(PharaonicConversionTest, RoundTripsAcrossTheWholeRange) {
    // The starts roughly triple, 1500000, 4500007 and so on below 10^50, and each window of 800
    // days takes in at least two year ends.
    for (BigInt start = 1'500'000; start < BigInt::parse("1" + std::string(50, '0'));
         start = start * 3 + 7) {
        testing::expect_days_follow(kPharaonic, start, start + 800);
    }
}

TEST(PharaonicConversionTest, RefusesDaysBeforeTheFirstDay) {
    testing::expect_error<ValueError>(
        [] { julian_day_to_pharaonic_ymd(-48); },
        "julian_day_to_pharaonic_ymd only works for julian days >= -47, but was -48");
    // This date is the day before -3968-01-01, so it would be day -48.
    testing::expect_error<ValueError>(
        [] { pharaonic_ymd_to_julian_day(-3969, 13, 5); },
        "pharaonic_ymd_to_julian_day only works for julian days >= -47, but was -48");
}

}  // namespace
}  // namespace chronark
