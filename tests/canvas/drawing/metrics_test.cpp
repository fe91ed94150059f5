/*
 * Checks how Metrics converts between times and x positions on a canvas, and where it puts the
 * divider. The fixture builds a Metrics from a width and a displayed period, and holds times and
 * periods that range from a few seconds to beyond 64-bit second counts. Hand-worked cases pin down
 * the scale, the rounding and the clamping. Two sweeps then run the shared times against the
 * shared views and compare the result with a formula or with a second road to the same pixel.
 */
#include "canvas/drawing/metrics.h"

#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/timevalue.h"
#include "support/gregorian_dates.h"
#include "support/time_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace chronark {
namespace {

using testing::gregorian;
using testing::gregorian_days;
using testing::gregorian_seconds;

class MetricsTest : public ::testing::Test {
  protected:
    Metrics metrics(std::int64_t width, const TimePeriod& period, std::int64_t height = 100,
                    double divider = 0.5) const {
        return Metrics(width, height, type, period, divider);
    }

    // Declared first because the initialisers below run in declaration order: earliest and latest
    // read the type, and views and times read the four times.
    GregorianTimeType type;
    const Time noon = gregorian(2024, 3, 5, 12);
    const Time earliest = *type.get_min_time();
    const Time latest = *type.get_max_time();
    // The first argument counts days, so this is 4e14 * 86400, about 3.5e19 seconds, past the
    // 9.2e18 that a signed 64-bit count can hold.
    const Time far_ahead = GregorianTime(BigInt(std::int64_t{400000000000000}), 7);
    // Displayed periods near today, far from it, and beyond 64-bit second counts.
    const std::vector<TimePeriod> views = {
        TimePeriod(noon, noon + gregorian_seconds(7)),
        TimePeriod(noon, noon + gregorian_days(36500) + gregorian_seconds(1)),
        TimePeriod(earliest, noon),
        TimePeriod(noon, far_ahead),
        TimePeriod(earliest, latest),
    };
    // In order.
    const std::vector<Time> times = {earliest,
                                     gregorian(1825, 1, 1),
                                     noon - gregorian_seconds(86401),
                                     noon,
                                     noon + gregorian_seconds(3),
                                     noon + gregorian_seconds(8),
                                     noon + gregorian_days(12345) + gregorian_seconds(777),
                                     latest,
                                     far_ahead,
                                     GregorianTime(BigInt(std::int64_t{4000000000000000000}), 1)};
};

TEST_F(MetricsTest, PutsTheDividerAtTheRoundedFraction) {
    const TimePeriod view(noon, noon + gregorian_days(1));
    // A half goes to the even neighbour: 101 * 0.5 = 50.5 gives 50, and 103 * 0.5 = 51.5 gives 52.
    EXPECT_EQ(metrics(10, view, 101).half_height(), 50);
    EXPECT_EQ(metrics(10, view, 103).half_height(), 52);
    EXPECT_EQ(metrics(10, view, 100, 0.25).half_height(), 25);
}

TEST_F(MetricsTest, MapsTheDisplayedPeriodOntoTheWidth) {
    const TimePeriod view(noon, noon + gregorian_days(2));
    const Metrics m = metrics(1000, view);
    EXPECT_EQ(m.calc_x(view.start_time()), 0);
    EXPECT_EQ(m.calc_x(view.end_time()), 1000);
    EXPECT_EQ(m.calc_x(view.mean_time()), 500);
    // A width counts both end pixels, 0 and 1000, hence one more than the canvas width. The exact
    // width below is the plain length: one day of two is half of 1000.
    EXPECT_EQ(m.calc_width(view), 1001);
    EXPECT_DOUBLE_EQ(m.calc_exact_width(TimePeriod(noon, noon + gregorian_days(1))), 500.0);
    EXPECT_EQ(m.get_time(500), view.mean_time());
    EXPECT_EQ(m.get_time(0), view.start_time());
    EXPECT_EQ(m.get_time(1000), view.end_time());
    EXPECT_EQ(m.get_time(-500), view.start_time() - gregorian_days(1));
    // 172.8 seconds a pixel, cut toward zero on both sides of the start.
    EXPECT_EQ(m.get_time(1), view.start_time() + gregorian_seconds(172));
    EXPECT_EQ(m.get_time(-1), view.start_time() - gregorian_seconds(172));
}

TEST_F(MetricsTest, RoundsHalvesToTheEvenNeighbour) {
    // Two seconds per pixel.
    const Metrics m = metrics(5, TimePeriod(noon, noon + gregorian_seconds(10)));
    // Before rounding x is seconds / 2: 5 gives 2.5 and goes down to 2, 7 gives 3.5 and goes up to
    // 4, and -3 gives -1.5 and goes to -2.
    const struct {
        int seconds;
        std::int64_t x;
    } cases[] = {{5, 2}, {7, 4}, {-1, 0}, {-3, -2}, {3, 2}, {9, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(m.calc_x(noon + gregorian_seconds(c.seconds)), c.x) << c.seconds;
    }
    EXPECT_DOUBLE_EQ(m.calc_exact_x(noon + gregorian_seconds(5)), 2.5);
}

TEST_F(MetricsTest, ClampsTimesFarOffTheCanvasAtTheCalendarsBounds) {
    const Metrics in_2024 = metrics(1000, TimePeriod(noon, noon + gregorian_seconds(60)));
    // Rounded positions stop one pixel outside the canvas, here at -1 and further down at 1001,
    // while the exact position keeps its full size.
    EXPECT_EQ(in_2024.calc_x(earliest), -1);
    EXPECT_LT(in_2024.calc_exact_x(earliest), -1e50);
    const Metrics at_start = metrics(1000, TimePeriod(earliest, earliest + gregorian_seconds(60)));
    EXPECT_EQ(at_start.calc_x(latest), 1001);
    EXPECT_EQ(at_start.calc_x(earliest + gregorian_seconds(30)), 500);
    // Widths keep their precision far from the displayed period.
    EXPECT_DOUBLE_EQ(at_start.calc_exact_width(
                         TimePeriod(GregorianTime(BigInt(0), 0), GregorianTime(BigInt(1), 0))),
                     1440000.0);
    const Metrics whole_range = metrics(1000, TimePeriod(earliest, latest));
    EXPECT_EQ(whole_range.calc_x(latest), 1000);
    // Noon in 2024 lands on the last pixel because the calendar reaches so much further back than
    // forward that the remainder rounds away.
    EXPECT_EQ(whole_range.calc_x(noon), 1000);
    EXPECT_EQ(whole_range.calc_width(TimePeriod(earliest, latest)), 1001);
    // And back: the canvas edges are the displayed ends to the second.
    EXPECT_EQ(whole_range.get_time(0), earliest);
    EXPECT_EQ(whole_range.get_time(1000), latest);
    EXPECT_EQ(whole_range.get_time(500), TimePeriod(earliest, latest).mean_time());
    EXPECT_EQ(whole_range.get_time(1001) - latest, (latest - earliest) / Number(1000));
}

// The x of a time is the width times the ratio of the two exact lengths, to the last bit.
TEST_F(MetricsTest, GivesTheXOfTheExactRatioOfTheLengths) {
    for (const TimePeriod& view : views) {
        const Metrics m = metrics(1920, view);
        for (const Time& time : times) {
            SCOPED_TRACE(view.start_time().debug_text() + " " + time.debug_text());
            // The ratio is taken first and multiplied by the width afterwards; the other order
            // could round differently, and the comparison allows no tolerance.
            const double exact = 1920.0 * ((time - view.start_time()) / view.delta());
            EXPECT_EQ(m.calc_exact_x(time), exact);
        }
    }
}

// The x of a period's mean is that of its mean time, whatever the road that finds it: odd
// lengths whose half is rounded down, periods far off the canvas or beyond 64-bit second
// counts, and a displayed period of no length.
TEST_F(MetricsTest, GivesThePixelOfAPeriodsMeanTime) {
    std::vector<TimePeriod> all_views = views;
    // Added here and not to views, because the sweep above divides by the length of the displayed
    // period.
    all_views.emplace_back(noon, noon);
    for (const TimePeriod& view : all_views) {
        const Metrics m = metrics(1920, view);
        for (std::size_t a = 0; a < times.size(); ++a) {
            // Starting at a keeps the start no later than the end, as times is in order, and takes
            // in the periods of zero length where a equals b.
            for (std::size_t b = a; b < times.size(); ++b) {
                const TimePeriod period(times[a], times[b]);
                SCOPED_TRACE(view.debug_text() + " " + period.debug_text());
                EXPECT_EQ(m.calc_mean_x(period), m.calc_x(period.mean_time()));
            }
        }
    }
}

TEST_F(MetricsTest, AZeroLengthPeriodOrWidthMapsToTheStart) {
    // A zero length gives no scale to work with: positions and widths come out as 0, and get_time
    // gives the start even for pixel 700.
    const Metrics instant = metrics(1000, TimePeriod(noon, noon));
    EXPECT_EQ(instant.calc_x(noon + gregorian_days(1)), 0);
    EXPECT_EQ(instant.calc_exact_width(TimePeriod(noon, noon + gregorian_days(1))), 0.0);
    EXPECT_EQ(instant.get_time(700), noon);
    const Metrics no_width = metrics(0, TimePeriod(noon, noon + gregorian_days(1)));
    EXPECT_EQ(no_width.get_time(700), noon);
    EXPECT_EQ(no_width.calc_x(noon + gregorian_days(1)), 0);
}

}  // namespace
}  // namespace chronark
