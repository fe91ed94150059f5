#include "calendar/coptic/coptic2julian.h"
#include "calendar/coptic/julian2coptic.h"

#include "general/errors.h"
#include "support/day_sweep.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

using testing::Ymd;

// Month 13 has a sixth day in the years before a year divisible by 4.
const testing::CalendarConversions kCoptic{
    julian_day_to_coptic_ymd, coptic_ymd_to_julian_day, [](const BigInt& year, int month) {
        return month < 13 ? 30 : (floor_mod(year + 1, 4) == BigInt(0) ? 6 : 5);
    }};

TEST(CopticConversionTest, AnchorDates) {
    struct Case {
        const char* julian_day;
        Ymd date;
    };
    for (const Case& c : {
             Case{"1825030", {1, 1, 1}},
             Case{"-124", {-4996, 1, 1}},
             Case{"5369833", {9706, 2, 23}},
             Case{"2451545", {1716, 4, 22}},
             Case{"2460200", {1740, 1, 1}},
             Case{"2460199", {1739, 13, 6}},
         }) {
        SCOPED_TRACE(c.julian_day);
        const BigInt julian_day = BigInt::parse(c.julian_day);
        EXPECT_EQ(julian_day_to_coptic_ymd(julian_day), c.date);
        const auto& [year, month, day] = c.date;
        EXPECT_EQ(coptic_ymd_to_julian_day(year, month, day), julian_day);
    }
}

TEST(CopticConversionTest, EveryDayFollowsTheDayBefore) {
    // Every day from the first day of the calendar across more than 4,000 years.
    ASSERT_EQ(julian_day_to_coptic_ymd(-124), Ymd(-4996, 1, 1));
    testing::expect_days_follow(kCoptic, -124, 1'500'000);
}

TEST(CopticConversionTest, RoundTripsAcrossTheWholeRange) {
    // Four years and more of consecutive days at points spread up to 10^50.
    for (BigInt start = 1'500'000; start < BigInt::parse("1" + std::string(50, '0'));
         start = start * 3 + 7) {
        testing::expect_days_follow(kCoptic, start, start + 1500);
    }
}

TEST(CopticConversionTest, SixthEpagomenalDayOnlyInLeapYears) {
    for (int year : {3, 7, -1, -5}) {
        SCOPED_TRACE(year);
        const BigInt sixth = coptic_ymd_to_julian_day(year, 13, 6);
        EXPECT_EQ(julian_day_to_coptic_ymd(sixth), Ymd(year, 13, 6));
    }
    for (int year : {0, 1, 4, -4}) {
        SCOPED_TRACE(year);
        // Day 6 of month 13 would be the first day of the next year.
        const BigInt sixth = coptic_ymd_to_julian_day(year, 13, 6);
        EXPECT_EQ(julian_day_to_coptic_ymd(sixth), Ymd(year + 1, 1, 1));
    }
}

TEST(CopticConversionTest, RefusesDaysBeforeTheFirstDay) {
    testing::expect_error<ValueError>(
        [] { julian_day_to_coptic_ymd(-125); },
        "julian_day_to_coptic_ymd only works for julian days >= -124, but was -125");
    testing::expect_error<ValueError>(
        [] { coptic_ymd_to_julian_day(-4997, 13, 6); },
        "coptic_ymd_to_julian_day only works for julian days >= -124, but was -125");
}

}  // namespace
}  // namespace chronark
