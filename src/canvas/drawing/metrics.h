#pragma once

#include "canvas/data/timeperiod.h"

#include <cstdint>
#include <optional>

namespace chronark {

class Time;
class TimeType;

// The mapping between times and whole pixels of one paint: the canvas size, the divider's
// y, the document's time type and the displayed period. Made per paint by the scene; the
// time type is the document's and must outlive the metrics. A zero-length displayed period
// or a width of 0 maps every time to x 0 and every x to the start.
class Metrics {
  public:
    Metrics(std::int64_t width, std::int64_t height, const TimeType& time_type,
            const TimePeriod& time_period, double divider_fraction);

    std::int64_t width() const { return width_; }
    std::int64_t height() const { return height_; }
    // The divider fraction times the height, halves rounded to the even neighbour.
    std::int64_t half_height() const { return half_height_; }
    const TimeType& time_type() const { return *time_type_; }
    const TimePeriod& time_period() const { return time_period_; }

    // width × (time − start) / (end − start), the ratio of the two lengths taken exactly
    // before it becomes a real number; ±infinity when the length itself overflows.
    double calc_exact_x(const Time& time) const;
    // calc_exact_x rounded, halves to the even neighbour. A time so far off the canvas that
    // its x is no whole pixel number (not finite, or beyond 2^53) gives -1 before the
    // displayed start and width + 1 after it.
    std::int64_t calc_x(const Time& time) const;
    // calc_x of the period's mean time.
    std::int64_t calc_mean_x(const TimePeriod& period) const;
    // The exact width of a period: calc_exact_x of its end minus that of its start,
    // formed from the period's own length so that it keeps its precision far from the
    // displayed period.
    double calc_exact_width(const TimePeriod& period) const;
    // calc_x of the end minus calc_x of the start, plus 1.
    std::int64_t calc_width(const TimePeriod& period) const;
    // The time at the fraction x / width of the displayed period (0 for a width of 0),
    // exact to the second: x 0 and x width give the displayed ends.
    Time get_time(std::int64_t x) const;

  private:
    // An x of calc_exact_x as calc_x gives it.
    std::int64_t pixel(double x, bool before_start) const;
    // The ratio of a length to the displayed length.
    double ratio_to_displayed(const Delta& length) const;

    std::int64_t width_;
    std::int64_t height_;
    std::int64_t half_height_;
    const TimeType* time_type_;
    TimePeriod time_period_;
    // For Gregorian periods of the usual range: the start's second count and the displayed
    // length in seconds as the exact ratio turns it into a real number.
    std::optional<std::int64_t> start_seconds_;
    double displayed_seconds_ = 0;
};

}  // namespace chronark
