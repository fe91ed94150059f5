/*
 * Measures how much time a set of events covers and formats the total. measure_parts cuts each
 * item to the limits and feeds the differences to a DurationSum, which stays an exact integer
 * until a fractional number arrives; duration_text then divides by the unit and rounds, by
 * separate routes for whole and real sums.
 */
#include "dialogs/eventduration/measure.h"

#include "canvas/data/event.h"
#include "canvas/data/timeperiod.h"
#include "utils/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace chronark {

namespace {

// Floor division of two doubles as the quotient of whole units: the quotient of the part
// that the divisor divides exactly, so that 2.9999999 / 1 stays 2.
double floor_quotient(double value, double divisor) {
    const double remainder = std::fmod(value, divisor);
    double quotient = (value - remainder) / divisor;
    // fmod gives the remainder the sign of the value, so a differing sign means the quotient was
    // cut towards zero and must go one lower. For -7 / 2 the remainder is -1, the quotient -3, and
    // the result -4.
    if (remainder != 0.0 && (divisor < 0) != (remainder < 0)) {
        quotient -= 1.0;
    }
    const double floored = std::floor(quotient);
    // A quotient that the division left just under a whole number is lifted back to it.
    return quotient - floored > 0.5 ? floored + 1.0 : floored;
}

// The value rounded to the decimals on its exact binary value, in the shortest form.
std::string rounded_text(double value, int decimals) {
    if (!std::isfinite(value)) {
        // A decimal-axis sum beyond the range of doubles has no text to show.
        return "";
    }
    // Fixed notation of the largest double takes 309 digits before the point, so sign, point and a
    // few decimals still fit.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (written.ec == std::errc()) {
        // The digits are read back as a number so that real_number_text decides the final form,
        // not the fixed number of decimals.
        if (const auto rounded = read_real_number(std::string_view(buffer, written.ptr))) {
            return real_number_text(*rounded);
        }
    }
    return real_number_text(value);
}

}  // namespace

void DurationSum::add(const Delta& delta) {
    empty_ = false;
    if (delta.is_julian()) {
        whole_ += delta.seconds();
        return;
    }
    const Number& number = delta.number();
    if (number.is_whole() && !real_) {
        whole_ += BigInt(number.whole());
        return;
    }
    // The switch to real happens once and carries the whole sum over: after 2 and 3, adding 0.5
    // starts from 5.0 and gives 5.5. Later whole numbers on the axis are then added as doubles.
    if (!real_) {
        real_ = true;
        real_value_ = whole_.to_double();
    }
    real_value_ += number.to_double();
}

DurationSum measure_parts(const std::vector<std::shared_ptr<Event>>& items,
                          const DurationLimits& limits, const Time& now) {
    DurationSum sum;
    for (const auto& item : items) {
        const TimePeriod period = item->get_time_period();
        // An item that only touches a limit passes and adds 0, so the sum no longer counts as
        // empty.
        if ((limits.start && period.end_time() < *limits.start) ||
            (limits.stop && period.start_time() > *limits.stop)) {
            continue;
        }
        Time start = period.start_time();
        Time end = item->get_ends_today() ? now : period.end_time();
        if (limits.start) {
            start = std::max(start, *limits.start);
        }
        if (limits.stop) {
            end = std::min(end, *limits.stop);
        }
        // Subtracting start from itself gives a zero of the calendar's own kind. This happens, for
        // example, when an item that ends today starts after now.
        sum.add(end < start ? start - start : end - start);
    }
    return sum;
}

std::string duration_text(const DurationSum& sum, std::int64_t divisor, int decimals) {
    if (sum.empty()) {
        return decimals == 0 ? "0" : "0.0";
    }
    if (decimals == 0) {
        if (sum.is_whole()) {
            // Stays in integers, so large sums lose no digits: 5400 with divisor 3600 gives 1,
            // while one decimal takes the route below and gives 1.5.
            return floor_div(sum.whole(), BigInt(divisor)).to_string();
        }
        return rounded_text(floor_quotient(sum.real(), static_cast<double>(divisor)), 0);
    }
    const double value = sum.is_whole() ? sum.whole().to_double() : sum.real();
    return rounded_text(value / static_cast<double>(divisor), decimals);
}

}  // namespace chronark
