/*
 * Pins down Time and Delta as values tagged with a calendar or a numeric axis. Calendar times hold
 * a julian day and a second of the day, calendar deltas hold seconds, and the num and dec kinds
 * hold a Number. Operators that combine or order two kinds throw TypeError, equality between kinds
 * answers false, and overflow or division by zero throws ValueError. The tests share no state.
 */
#include "calendar/timevalue.h"

#include "general/errors.h"
#include "support/time_printers.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace chronark {
namespace {

TEST(TimeValueTest, ArithmeticKeepsTheCalendarOfTheLeftOperand) {
    const Time coptic = CopticTime(BigInt(100), 0);
    // A calendar delta counts seconds, so one day is 86400 of them; added to day 100, second 0, it
    // carries into day 101.
    const Delta day = CopticDelta::from_days(BigInt(1));
    EXPECT_TRUE((coptic + day).holds<CopticTime>());
    EXPECT_TRUE((day + coptic).holds<CopticTime>());
    EXPECT_TRUE((coptic - coptic).holds<CopticDelta>());
    EXPECT_TRUE((day * Number(2)).holds<CopticDelta>());
    EXPECT_EQ((coptic + day).julian_day(), BigInt(101));
}

TEST(TimeValueTest, MixingCalendarsIsATypeError) {
    const Time gregorian = GregorianTime(BigInt(0), 0);
    const Time coptic = CopticTime(BigInt(0), 0);
    EXPECT_THROW((void)(gregorian + Delta(NumDelta(Number(1)))), TypeError);
    EXPECT_THROW((void)(gregorian + Delta(CopticDelta(BigInt(1)))), TypeError);
    EXPECT_THROW((void)(gregorian - coptic), TypeError);
    EXPECT_THROW((void)(gregorian < coptic), TypeError);
    EXPECT_THROW((void)(Delta(GregorianDelta(BigInt(1))) / Delta(CopticDelta(BigInt(1)))),
                 TypeError);
}

// Unlike ordering, equality across kinds is a plain false and doesn't throw, so mixed values can
// be compared with either operand first.
TEST(TimeValueTest, EqualityIsSymmetricAndNeverAcrossCalendars) {
    const Delta gregorian = GregorianDelta(BigInt(5));
    const Delta coptic = CopticDelta(BigInt(5));
    EXPECT_FALSE(gregorian == coptic);
    EXPECT_FALSE(coptic == gregorian);
    EXPECT_TRUE(gregorian != coptic);
    EXPECT_EQ(gregorian, Delta(GregorianDelta(BigInt(5))));
    EXPECT_NE(Time(GregorianTime(BigInt(0), 0)), Time(BosparanianTime(BigInt(0), 0)));
    // A whole and a floating Number of equal value make equal times, while the same 5 on the num
    // and dec axes stays unequal.
    EXPECT_EQ(Time(NumTime(Number(5))), Time(NumTime(Number(5.0))));
    EXPECT_NE(Time(NumTime(Number(5))), Time(DecTime(Number(5))));
}

// Times of each julian-day calendar in order, from its minimum through julian days that
// need more than 64 bits: every pair orders and compares equal as its place says, whether
// the days fit int64 or not; times of two calendars are unequal and do not order.
TEST(TimeValueTest, OrdersTimesOfEachCalendarByDayThenSecond) {
    // The step past the int64 range is taken in BigInt; subtracting 1 from the minimum as an
    // int64_t would overflow, which is undefined behaviour.
    const BigInt wide_low = BigInt(std::numeric_limits<std::int64_t>::min()) - BigInt(1);
    const BigInt wide_high = BigInt(std::numeric_limits<std::int64_t>::max()) + BigInt(1);
    const TimeKind julian[] = {TimeKind::gregorian, TimeKind::coptic, TimeKind::pharaonic,
                               TimeKind::bosparanian};
    const auto in_order = [&](TimeKind kind) {
        const BigInt minimum = Time::min(kind).julian_day();
        // Calendars start at different days, so the list begins at the kind's own minimum. Its
        // first and last second, 0 and 86399, form a pair that only the seconds can order.
        std::vector<std::pair<BigInt, int>> days = {{minimum, 0}, {minimum, 86399}};
        for (const auto& day : std::vector<std::pair<BigInt, int>>{
                 {minimum + BigInt(1), 0},
                 {wide_low, 3},
                 {BigInt(std::numeric_limits<std::int64_t>::min()), 0},
                 {BigInt(-1), 86399},
                 {BigInt(0), 0},
                 {BigInt(0), 1},
                 {BigInt(5369833), 0},
                 {BigInt(std::numeric_limits<std::int64_t>::max()), 86399},
                 {wide_high, 0},
                 {BigInt::parse("10000000000000000000000000000000000000000"), 5}}) {
            // Candidates no later than the last kept day are skipped, which drops days below the
            // calendar's minimum. For Coptic, whose minimum is -124, day -123 is kept and the two
            // days near -2^63 fall away.
            if (days.back().first < day.first) {
                days.push_back(day);
            }
        }
        std::vector<Time> times;
        for (const auto& [day, seconds] : days) {
            // Days beyond Time::max are built too: the Gregorian maximum is 5369833, yet the
            // factory has to accept 2^63 and 10^40.
            times.push_back(Time::from_julian_day(kind, day, seconds));
        }
        return times;
    };
    for (const TimeKind kind : julian) {
        const std::vector<Time> times = in_order(kind);
        for (std::size_t i = 0; i < times.size(); ++i) {
            for (std::size_t j = 0; j < times.size(); ++j) {
                const Time a = times[i];
                // Rebuilt from its day and seconds, so that the case i == j compares two
                // separately made times rather than a value with its copy.
                const Time b =
                    Time::from_julian_day(kind, times[j].julian_day(), times[j].seconds());
                SCOPED_TRACE(a.debug_text() + " " + b.debug_text());
                EXPECT_EQ(a == b, i == j);
                EXPECT_EQ(a <=> b, i <=> j);
                EXPECT_EQ(a < b, i < j);
            }
        }
        for (const TimeKind other : julian) {
            if (other != kind) {
                const Time a = Time::from_julian_day(kind, BigInt(100), 0);
                const Time b = Time::from_julian_day(other, BigInt(100), 0);
                EXPECT_FALSE(a == b);
                EXPECT_THROW((void)(a < b), TypeError);
            }
        }
    }
    EXPECT_LT(Time(NumTime(Number(1))), Time(NumTime(Number(1.5))));
    EXPECT_GT(Time(DecTime(Number(-1))), Time(DecTime(Number(-2))));
    EXPECT_THROW((void)(Time(NumTime(Number(1))) < Time(DecTime(Number(2)))), TypeError);
    EXPECT_THROW((void)(Time(NumTime(Number(1))) < Time(GregorianTime(BigInt(1), 0))), TypeError);
}

TEST(TimeValueTest, DivisionByZeroIsAValueErrorOnEveryAxis) {
    for (const Delta& delta : {Delta(GregorianDelta(BigInt(5))), Delta(NumDelta(Number(5))),
                               Delta(DecDelta(Number(5.0)))}) {
        // Multiplying by zero gives a zero divisor of the same kind, so the kinds match and the
        // zero itself must cause the ValueError.
        EXPECT_THROW((void)(delta / (delta * Number(0))), ValueError) << delta.debug_text();
        EXPECT_THROW((void)(delta / Number(0)), ValueError) << delta.debug_text();
    }
}

TEST(TimeValueTest, NumericAndDecimalDeltasRoundByTheirRules) {
    const Delta num7 = NumDelta(Number(7));
    const Delta dec7 = DecDelta(Number(7));
    // On the num axis a product is cut toward zero, 3.5 to 3 and -3.5 to -3, whereas a quotient is
    // rounded down, -3.5 to -4. The dec axis keeps the fraction.
    EXPECT_EQ((num7 * Number(0.5)).debug_text(), "NumDelta<3>");
    EXPECT_EQ((-num7 * Number(0.5)).debug_text(), "NumDelta<-3>");
    EXPECT_EQ((-num7 / Number(2)).debug_text(), "NumDelta<-4>");
    EXPECT_DOUBLE_EQ(num7 / Delta(NumDelta(Number(2))), 3.5);
    EXPECT_EQ((dec7 / Number(2)).debug_text(), "DecDelta<3.5>");
    EXPECT_EQ((dec7 * Number(0.5)).debug_text(), "DecDelta<3.5>");
    EXPECT_EQ((-dec7 * Number(0.5)).debug_text(), "DecDelta<-3.5>");
    EXPECT_EQ((dec7 * Number(2)).debug_text(), "DecDelta<14>");
}

TEST(TimeValueTest, WholeNumberOverflowIsRefusedNotWrapped) {
    const Time last = NumTime(Number(std::numeric_limits<std::int64_t>::max()));
    EXPECT_THROW((void)(last + Delta(NumDelta(Number(1)))), ValueError);
    // The product would be 1e310, above the largest double of about 1.8e308, so there is no whole
    // number to hold it.
    EXPECT_THROW((void)(Delta(NumDelta(Number(1e300))) * Number(1e10)), ValueError);
}

TEST(TimeValueTest, JulianDayFactoriesAndBounds) {
    EXPECT_EQ(Time::from_julian_day(TimeKind::pharaonic, BigInt(5), 7),
              Time(PharaonicTime(BigInt(5), 7)));
    EXPECT_EQ(Delta::from_days(TimeKind::bosparanian, BigInt(2)),
              Delta(BosparanianDelta(BigInt(172800))));
    EXPECT_EQ(Time::min(TimeKind::coptic), Time(CopticTime(BigInt(-124), 0)));
    EXPECT_EQ(Time::max(TimeKind::gregorian), Time(GregorianTime(BigInt(5369833), 0)));
    // The num and dec kinds have no julian day, so asking for one is a TypeError; a day below a
    // calendar's minimum, here -48 against -47, is a ValueError.
    EXPECT_THROW(Time::min(TimeKind::num), TypeError);
    EXPECT_THROW(Time::from_julian_day(TimeKind::dec, BigInt(0), 0), TypeError);
    EXPECT_THROW(Time::from_julian_day(TimeKind::pharaonic, BigInt(-48), 0), ValueError);
}

TEST(TimeValueTest, CalendarsOwnWeekdays) {
    // 1000-01-01 of the Bosparanian calendar is a Market day; Wind and Praios days are
    // its weekend.
    EXPECT_EQ(Time(BosparanianTime(BigInt(3029497), 0)).day_of_week(), 2);
    EXPECT_TRUE(Time(BosparanianTime(BigInt(3029495), 0)).is_weekend_day());
    EXPECT_FALSE(Time(BosparanianTime(BigInt(3029501), 0)).is_weekend_day());
    // Pharaonic: -47 is day 1 of month 1, so -39 is day 9 (weekend); day 1 of month 13
    // is day 360 of the year.
    EXPECT_EQ(Time(PharaonicTime(BigInt(-47), 0)).day_of_week(), 0);
    EXPECT_TRUE(Time(PharaonicTime(BigInt(-39), 0)).is_weekend_day());
    // Offset 364 lies four days past offset 360, the first day of month 13, hence index 4. Offset
    // 363 is in that month too and is no weekend day.
    EXPECT_EQ(Time(PharaonicTime(BigInt(-47 + 364), 0)).day_of_week(), 4);
    EXPECT_FALSE(Time(PharaonicTime(BigInt(-47 + 363), 0)).is_weekend_day());
    EXPECT_THROW((void)Time(NumTime(Number(1))).day_of_week(), TypeError);
}

TEST(TimeValueTest, Texts) {
    EXPECT_EQ(Time(NumTime(Number(5))).debug_text(), "NumTime<5>");
    EXPECT_EQ(Time(DecTime(Number(2.5))).to_str(), "DecTime<2.5>");
    EXPECT_EQ(Delta(DecDelta(Number(2.5))).debug_text(), "DecDelta<2.5>");
    EXPECT_EQ(Time(BosparanianTime(BigInt(0), 0)).debug_text(), "BosparanianTime(0, 0)");
}

}  // namespace
}  // namespace chronark
