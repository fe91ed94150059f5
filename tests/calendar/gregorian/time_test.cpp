/*
 * Tests the arithmetic of Gregorian times, held as a julian day plus seconds within that day, and
 * of the deltas between them, held as seconds. Sums and differences must carry between the two
 * parts, so that the seconds stay from 0 to 86399 whatever the sign. The tests also pin down the
 * lower limit on days, rounding, exactness with large integers, and the use of ValueError for
 * division by zero and overflow.
 */
#include "calendar/gregorian/time.h"

#include "calendar/coptic/time.h"
#include "general/errors.h"
#include "support/error_text.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

const std::string kMinText = "-1" + std::string(48, '0');

GregorianTime t(std::int64_t julian_day, int seconds) {
    return GregorianTime(BigInt(julian_day), seconds);
}

GregorianDelta s(std::int64_t seconds) {
    return GregorianDelta::from_seconds(BigInt(seconds));
}

TEST(GregorianTimeTest, CarriesSecondsIntoDaysBothWays) {
    struct Case {
        std::int64_t day;
        int seconds;
        std::int64_t delta;
        // Selects between adding the delta and subtracting it; the delta may be negative either
        // way.
        bool add;
        std::int64_t expected_day;
        int expected_seconds;
    };
    // Borrowing rounds downward: -3 days and 5 seconds is -4 * 86400 + 86395, hence day -4. The
    // row with 86500 lands exactly on midnight, 100 - 86500 = -86400, and must borrow one day, not
    // two.
    const Case cases[] = {
        {0, 86399, 1, true, 1, 0},
        {0, 0, -1, true, -1, 86399},
        {5, 100, 200, false, 4, 86300},
        {5, 100, 86500, false, 4, 0},
        {0, 86000, -1000, false, 1, 600},
        {0, 0, 3 * 86400 + 5, true, 3, 5},
        {0, 0, -3 * 86400 - 5, true, -4, 86395},
    };
    for (const Case& c : cases) {
        const GregorianTime result =
            c.add ? t(c.day, c.seconds) + s(c.delta) : t(c.day, c.seconds) - s(c.delta);
        EXPECT_EQ(result, t(c.expected_day, c.expected_seconds)) << result.debug_text();
    }
    EXPECT_EQ(s(1) + t(0, 86399), t(1, 0));
}

TEST(GregorianTimeTest, OrdersByDayThenSeconds) {
    EXPECT_LT(t(9, 86399), t(10, 0));
    EXPECT_GT(t(10, 1), t(10, 0));
    EXPECT_GE(t(10, 0), t(10, 0));
    EXPECT_EQ(t(10, 0) - t(9, 86399), s(1));
    EXPECT_EQ(t(9, 86399) - t(10, 0), s(-1));
}

TEST(GregorianTimeTest, RefusesDaysBelowTheMinimumWithTheFullNumber) {
    const GregorianTime minimum = GregorianTime::min();
    EXPECT_EQ(minimum.julian_day().to_string(), kMinText);
    testing::expect_error<ValueError>([&] { (void)(minimum - s(1)); },
                                      "julian_day must be >= " + kMinText);
    EXPECT_THROW(GregorianTime(BigInt(0), 86400), ValueError);
    EXPECT_THROW(GregorianTime(BigInt(0), -1), ValueError);
    // The lower limit depends on the type of time: the Coptic one accepts day -124 but not -125.
    EXPECT_THROW(CopticTime(BigInt(-125), 0), ValueError);
    EXPECT_NO_THROW(CopticTime(BigInt(-124), 0));
}

TEST(GregorianTimeTest, AllowsDaysAfterTheMaximum) {
    // The maximum is a nominal end, not an enforced one, so the following day can still be built.
    EXPECT_EQ(GregorianTime::max(), t(5369833, 0));
    EXPECT_NO_THROW(t(5369834, 0));
}

TEST(GregorianTimeTest, SpansFromTheMinimumToTheMaximumExactly) {
    const GregorianDelta span = GregorianTime::max() - GregorianTime::min();
    // The span is about 10^48 days, far beyond 64 bits, and must still come out exact to the
    // second.
    EXPECT_EQ(span.seconds(), (BigInt(5369833) - GregorianTime::MIN_JULIAN_DAY()) * BigInt(86400));
    EXPECT_EQ(GregorianTime::min() + span, GregorianTime::max());
}

TEST(GregorianTimeTest, WeekdaysAndTimeOfDay) {
    EXPECT_EQ(t(2451545, 0).day_of_week(), 5);
    EXPECT_TRUE(t(2451545, 0).is_weekend_day());
    // Day 0 is a Monday, so day -1 must be a Sunday, 6. A plain C++ remainder would give a
    // negative number here.
    EXPECT_EQ(t(-1, 0).day_of_week(), 6);
    EXPECT_FALSE(t(0, 0).is_weekend_day());
    EXPECT_EQ(t(0, 3 * 3600 + 25 * 60 + 7).get_time_of_day(), std::make_tuple(3, 25, 7));
}

TEST(GregorianTimeTest, Texts) {
    EXPECT_EQ(t(2451545, 0).debug_text(), "GregorianTime(2451545, 0)");
    EXPECT_EQ(t(2451545, 3661).to_str(), "GregorianDateTime<2000-01-01 01:01:01>");
    // A Coptic time prints as a Gregorian date too, as to_str does not follow the type of time.
    EXPECT_EQ(CopticTime(BigInt(2451545), 0).to_str(), "GregorianDateTime<2000-01-01 00:00:00>");
    EXPECT_EQ(GregorianDelta::from_days(BigInt(1)).debug_text(), "GregorianDelta(86400)");
}

TEST(GregorianDeltaTest, FloorsDivisionAndTruncatesRealProducts) {
    EXPECT_EQ(s(7) / Number(2), s(3));
    // Division rounds down while a product with a real number drops the fraction: -3.5 becomes -4
    // here but -3 two lines below. Dividing by a real number rounds down as well.
    EXPECT_EQ(s(-7) / Number(2), s(-4));
    EXPECT_EQ(s(-7) * Number(0.5), s(-3));
    EXPECT_EQ(s(7) * Number(0.5), s(3));
    EXPECT_EQ(s(-7) / Number(2.0), s(-4));
    EXPECT_DOUBLE_EQ(s(7) / s(2), 3.5);
    EXPECT_EQ(-s(5), s(-5));
    EXPECT_EQ(Number(2) * s(5), s(10));
    EXPECT_EQ(s(5) - s(7), s(-2));
}

TEST(GregorianDeltaTest, MultipliesIntegersExactlyBeyondDoublePrecision) {
    // This is 2^53 + 1, the first whole number a double cannot hold, so a detour through floating
    // point would change the product.
    const GregorianDelta big = GregorianDelta::from_seconds(BigInt::parse("9007199254740993"));
    EXPECT_EQ((big * Number(3)).seconds().to_string(), "27021597764222979");
}

TEST(GregorianDeltaTest, DivisionByZeroIsAValueError) {
    EXPECT_THROW((void)(s(5) / s(0)), ValueError);
    EXPECT_THROW((void)(s(5) / Number(0)), ValueError);
    EXPECT_THROW((void)(s(5) / Number(0.0)), ValueError);
}

TEST(GregorianDeltaTest, OverflowIsAValueError) {
    const GregorianDelta huge =
        GregorianDelta::from_seconds(BigInt::parse("1" + std::string(70, '0')));
    // 10^70 seconds are accepted, but the products, 10^90 here and 10^82 below, are too large,
    // whether the factor is real or an integer.
    EXPECT_THROW((void)(huge * Number(1e20)), ValueError);
    EXPECT_THROW((void)(huge * Number(std::int64_t{1'000'000'000'000})), ValueError);
}

TEST(GregorianDeltaTest, DaysHoursAndMinutesFollowFloorSemantics) {
    // One second before zero is day -1 plus 86399 seconds, which reads as 23:59 of that day.
    EXPECT_EQ(s(-1).get_days(), BigInt(-1));
    EXPECT_EQ(s(-1).get_hours(), 23);
    EXPECT_EQ(s(-1).get_minutes(), 59);
    // 90061 is 86400 + 3600 + 60 + 1, so the hours and minutes are what remains after the whole
    // days, not totals.
    EXPECT_EQ(s(90061).get_days(), BigInt(1));
    EXPECT_EQ(s(90061).get_hours(), 1);
    EXPECT_EQ(s(90061).get_minutes(), 1);
}

}  // namespace
}  // namespace chronark
