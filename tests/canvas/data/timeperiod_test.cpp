/*
 * Pins down the arithmetic of TimePeriod: what it refuses to build, how zooming, centring and
 * moving shift its two ends, and how halves and shares are cut to the grain of the time axis. The
 * helpers build Gregorian values, so those expectations read as dates. An impossible result
 * surfaces in two ways: construction and moving throw, whereas zoom hands back the period it was
 * given.
 */
#include "canvas/data/timeperiod.h"

#include "calendar/gregorian/gregoriandatetime.h"
#include "general/errors.h"
#include "support/error_text.h"
#include "support/time_printers.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

Time date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return GregorianDateTime(year, month, day, hour, minute, second).to_time();
}

TimePeriod period(const Time& start, const Time& end) {
    return TimePeriod(start, end);
}

Delta days(int n) {
    return GregorianDelta::from_days(BigInt(n));
}

Delta seconds(int n) {
    return GregorianDelta::from_seconds(BigInt(n));
}

TEST(TimePeriodTest, RefusesAStartAfterTheEndWithTheFilledMessage) {
    testing::expect_error<ValueError>(
        [] { period(date(2024, 1, 1), date(2024, 1, 1) - seconds(1)); },
        "Start time can't be after end time. Start:GregorianDateTime<2024-01-01 00:00:00> "
        "End:GregorianDateTime<2023-12-31 23:59:59>");
}

TEST(TimePeriodTest, RefusesAbsentTimesInOrder) {
    const std::optional<Time> none;
    const std::optional<Time> some = date(2024, 1, 1);
    // The start is checked first: with both times absent, the message names the start.
    testing::expect_error<ValueError>([&] { TimePeriod::make(none, none); }, "Invalid start time");
    testing::expect_error<ValueError>([&] { TimePeriod::make(some, none); }, "Invalid end time");
    EXPECT_THROW(TimePeriod(Time(GregorianTime(BigInt(0), 0)), Time(CopticTime(BigInt(0), 0))),
                 TypeError);
}

TEST(TimePeriodTest, AnInstantIsNoPeriodAndDoesNotZoom) {
    const TimePeriod instant = period(date(2024, 1, 1), date(2024, 1, 1));
    EXPECT_FALSE(instant.is_period());
    EXPECT_EQ(instant.mean_time(), date(2024, 1, 1));
    EXPECT_EQ(instant.zoom(1), instant);
    EXPECT_EQ(instant.zoom(-1), instant);
}

TEST(TimePeriodTest, ZoomsByFifthsAroundTheRatioPoint) {
    const TimePeriod tenDays = period(date(2024, 1, 1), date(2024, 1, 11));
    EXPECT_EQ(tenDays.zoom(0), tenDays);
    // One step is a fifth of the length, here two days, split by the ratio: at the default middle
    // each end moves one day, and a ratio of 0.0 leaves the start alone and takes both days off
    // the end.
    EXPECT_EQ(tenDays.zoom(1), period(date(2024, 1, 2), date(2024, 1, 10)));
    EXPECT_EQ(tenDays.zoom(-1), period(date(2023, 12, 31), date(2024, 1, 12)));
    // Six steps are twelve days, which would put the start on 7 January and the end on 5 January.
    EXPECT_EQ(tenDays.zoom(6), tenDays);  // the start would pass the end
    EXPECT_EQ(tenDays.zoom(1, 0.0), period(date(2024, 1, 1), date(2024, 1, 9)));
}

TEST(TimePeriodTest, ZoomingAVeryShortPeriodMovesTheRatioUntilTheShiftsDiffer) {
    const TimePeriod twoSeconds = period(date(2024, 1, 1), date(2024, 1, 1, 0, 0, 2));
    // A fifth of two seconds is less than the one-second grain, yet the zoom must not stall: the
    // start moves one second and the end stays.
    EXPECT_EQ(twoSeconds.zoom(1), period(date(2024, 1, 1, 0, 0, 1), date(2024, 1, 1, 0, 0, 2)));
}

TEST(TimePeriodTest, ZoomSwallowsOverflowAndTheMinimum) {
    // The length is just what an int64 holds. Ten steps out would add that length again at each
    // end, far past the range.
    const TimePeriod huge(NumTime(Number(std::numeric_limits<std::int64_t>::min() / 2)),
                          NumTime(Number(std::numeric_limits<std::int64_t>::max() / 2)));
    EXPECT_EQ(huge.zoom(-10), huge);
    // A step out would put the start one day before the earliest Gregorian time.
    const TimePeriod atMinimum(GregorianTime::min(), Time(GregorianTime::min()) + days(10));
    EXPECT_EQ(atMinimum.zoom(-1), atMinimum);
}

TEST(TimePeriodTest, DistanceOverlapAndInside) {
    const TimePeriod first = period(date(2024, 1, 1), date(2024, 1, 3));
    const TimePeriod later = period(date(2024, 1, 5), date(2024, 1, 6));
    const TimePeriod touching = period(date(2024, 1, 3), date(2024, 1, 6));
    EXPECT_EQ(first.distance_to(later), days(2));
    EXPECT_EQ(later.distance_to(first), days(2));
    // Touching periods share 3 January: that gives no distance and no overlap, but it counts as
    // inside.
    EXPECT_EQ(first.distance_to(touching), std::nullopt);
    EXPECT_FALSE(first.overlaps(touching));
    EXPECT_TRUE(first.inside_period(touching));
    EXPECT_FALSE(first.inside_period(later));
    EXPECT_TRUE(first.overlaps(period(date(2024, 1, 2), date(2024, 1, 2))));
}

TEST(TimePeriodTest, MeanTimeHalvesByTheAxisRules) {
    // Halves fall to the grain of the axis: three seconds give 1, the numeric 5 gives 2, and the
    // decimal axis keeps 2.5.
    EXPECT_EQ(period(date(2024, 1, 1), date(2024, 1, 1, 0, 0, 3)).mean_time(),
              date(2024, 1, 1, 0, 0, 1));
    EXPECT_EQ(TimePeriod(NumTime(Number(0)), NumTime(Number(5))).mean_time(),
              Time(NumTime(Number(2))));
    EXPECT_EQ(TimePeriod(DecTime(Number(0)), DecTime(Number(5))).mean_time(),
              Time(DecTime(Number(2.5))));
}

TEST(TimePeriodTest, CentreMoveAndTimePeriodCenter) {
    const Time noon = date(2024, 1, 16, 12);
    EXPECT_EQ(time_period_center(noon, days(30)),
              period(date(2024, 1, 1, 12), date(2024, 1, 31, 12)));
    const TimePeriod around = TimePeriod(DecTime(Number(-2.5)), DecTime(Number(7.5)));
    // The length of 10 is kept and laid half to each side of the given time, so -2.5 to 7.5
    // becomes -5 to 5.
    EXPECT_EQ(around.center(DecTime(Number(0))),
              TimePeriod(DecTime(Number(-5.0)), DecTime(Number(5.0))));
    EXPECT_EQ(around.move_delta(DecDelta(Number(1))),
              TimePeriod(DecTime(Number(-1.5)), DecTime(Number(8.5))));
    EXPECT_EQ(time_period_center(Time(NumTime(Number(0))), Delta(NumDelta(Number(100)))),
              TimePeriod(NumTime(Number(-50)), NumTime(Number(50))));
}

TEST(TimePeriodTest, UpdateShiftsAndFailsBelowTheMinimum) {
    const TimePeriod p = period(date(2024, 1, 1), date(2024, 1, 3));
    // The two deltas belong to the start and the end; an absent one leaves its end where it is.
    EXPECT_EQ(p.update(p.start_time(), p.end_time(), days(1), std::nullopt),
              period(date(2024, 1, 2), date(2024, 1, 3)));
    const TimePeriod first(CopticTime::min(), Time(CopticTime::min() + CopticDelta(BigInt(60))));
    EXPECT_THROW(first.move_delta(CopticDelta(BigInt(-1))), ValueError);
    // The gap runs from this period's end to the other's start. Measured against itself it would
    // run from 3 January back to 1 January, a start after its end.
    EXPECT_EQ(p.end_to_start(period(date(2024, 1, 5), date(2024, 1, 6))).delta(), days(2));
    EXPECT_THROW(p.end_to_start(p), ValueError);
}

TEST(TimePeriodTest, TimeAtPercentTruncatesAndNonzeroTime) {
    const TimePeriod p = period(date(2024, 1, 1), date(2024, 1, 1, 0, 0, 7));
    EXPECT_EQ(p.get_time_at_percent(Number(0.5)), date(2024, 1, 1, 0, 0, 3));
    EXPECT_TRUE(p.has_nonzero_time());
    EXPECT_FALSE(period(date(2024, 1, 1), date(2024, 1, 2)).has_nonzero_time());
    EXPECT_EQ(p.debug_text(), "TimePeriod<GregorianTime(2460311, 0), GregorianTime(2460311, 7)>");
}

}  // namespace
}  // namespace chronark
