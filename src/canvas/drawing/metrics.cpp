#include "canvas/drawing/metrics.h"

#include "calendar/floordiv.h"
#include "calendar/gregorian/secondcount.h"
#include "calendar/timevalue.h"
#include "general/errors.h"

#include <cmath>
#include <limits>

namespace chronark {
namespace {

// Whole numbers up to 2^53 are exact doubles; x positions beyond it are off any canvas.
constexpr double kLargestPixel = 9007199254740992.0;

bool is_pixel(double x) {
    return std::isfinite(x) && std::fabs(x) <= kLargestPixel;
}

std::int64_t rounded_to_even(double x) {
    return static_cast<std::int64_t>(std::nearbyint(x));
}

std::int64_t divider_y(double fraction, std::int64_t height) {
    const double y = fraction * static_cast<double>(height);
    return is_pixel(y) ? rounded_to_even(y) : 0;
}

}  // namespace

Metrics::Metrics(std::int64_t width, std::int64_t height, const TimeType& time_type,
                 const TimePeriod& time_period, double divider_fraction)
    : width_(width),
      height_(height),
      half_height_(divider_y(divider_fraction, height)),
      time_type_(&time_type),
      time_period_(time_period) {
    const auto start = gregorian_second_count(time_period.start_time());
    const auto end = gregorian_second_count(time_period.end_time());
    std::int64_t length = 0;
    if (start && end && time_period.is_period() && !__builtin_sub_overflow(*end, *start, &length)) {
        start_seconds_ = start;
        displayed_seconds_ = static_cast<double>(length);
    }
}

double Metrics::ratio_to_displayed(const Delta& length) const {
    if (!time_period_.is_period()) {
        return 0.0;
    }
    return length / time_period_.delta();
}

double Metrics::calc_exact_x(const Time& time) const {
    // The same real numbers as the exact road below, without making the delta.
    if (start_seconds_) {
        std::int64_t seconds = 0;
        if (const auto count = gregorian_second_count(time);
            count && !__builtin_sub_overflow(*count, *start_seconds_, &seconds)) {
            return static_cast<double>(width_) *
                   (static_cast<double>(seconds) / displayed_seconds_);
        }
    }
    try {
        return static_cast<double>(width_) * ratio_to_displayed(time - time_period_.start_time());
    } catch (const ValueError&) {
        // The distance to the start is too large for the calendar's numbers.
        const double infinity = std::numeric_limits<double>::infinity();
        return time < time_period_.start_time() ? -infinity : infinity;
    }
}

std::int64_t Metrics::pixel(double x, bool before_start) const {
    if (is_pixel(x)) {
        return rounded_to_even(x);
    }
    return before_start ? -1 : width_ + 1;
}

std::int64_t Metrics::calc_x(const Time& time) const {
    const double x = calc_exact_x(time);
    return pixel(x, !is_pixel(x) && time < time_period_.start_time());
}

std::int64_t Metrics::calc_mean_x(const TimePeriod& period) const {
    // The mean of two second counts is the start plus half their difference, rounded down
    // as the delta's division is: the count of the mean time, without making the time.
    if (start_seconds_) {
        const auto start = gregorian_second_count(period.start_time());
        const auto end = gregorian_second_count(period.end_time());
        std::int64_t length = 0;
        std::int64_t seconds = 0;
        if (start && end && !__builtin_sub_overflow(*end, *start, &length) &&
            !__builtin_sub_overflow(*start + floor_div(length, 2), *start_seconds_, &seconds)) {
            return pixel(
                static_cast<double>(width_) * (static_cast<double>(seconds) / displayed_seconds_),
                seconds < 0);
        }
    }
    return calc_x(period.mean_time());
}

double Metrics::calc_exact_width(const TimePeriod& period) const {
    try {
        return static_cast<double>(width_) * ratio_to_displayed(period.delta());
    } catch (const ValueError&) {
        return std::numeric_limits<double>::infinity();
    }
}

std::int64_t Metrics::calc_width(const TimePeriod& period) const {
    return calc_x(period.end_time()) - calc_x(period.start_time()) + 1;
}

Time Metrics::get_time(std::int64_t x) const {
    const Time& start = time_period_.start_time();
    if (width_ == 0 || x == 0) {
        return start;
    }
    if (x != std::numeric_limits<std::int64_t>::min()) {
        // length × |x| / width taken exactly, so that the canvas edges give the displayed
        // ends to the second, however long the period; cut toward zero like the fraction.
        try {
            const Delta part = time_period_.delta() * Number(x < 0 ? -x : x) / Number(width_);
            return x < 0 ? start - part : start + part;
        } catch (const ValueError&) {
            // The exact product overflows the numbers of the numeric axis.
        }
    }
    return time_period_.get_time_at_percent(
        Number(static_cast<double>(x) / static_cast<double>(width_)));
}

}  // namespace chronark
