/*
 * Gives the strip kinds their conversions between times, calendar dates and spans, each made with
 * the bound calendar's class or its time kind, so that results belong to that calendar.
 */
#include "calendar/generic/timetype/strips/datetimestrip.h"

#include <tuple>

namespace chronark {

DateTime DateTimeStrip::datetime_from_time(const Time& time) const {
    return DateTime::from_time(date_time_class_, time);
}

DateTime DateTimeStrip::datetime_from_ymd(const BigInt& year, int month, int day) const {
    return DateTime::from_ymd(date_time_class_, year, month, day);
}

Delta DateTimeStrip::delta_from_days(const BigInt& days) const {
    return Delta::from_days(date_time_class_.time_kind(), days);
}

Delta DateTimeStrip::delta_from_seconds(const BigInt& seconds) const {
    return Delta::from_seconds(date_time_class_.time_kind(), seconds);
}

Time DateTimeStrip::time_at(const BigInt& julian_day, int seconds) const {
    return Time::from_julian_day(date_time_class_.time_kind(), julian_day, seconds);
}

Time DateTimeStrip::strip_start(const BigInt& year, int month, int day) const {
    const Time minimum = Time::min(date_time_class_.time_kind());
    // Tuples compare by year, then month, then day. A decade whose first year precedes the
    // calendar's first day therefore starts at the calendar's minimum, and the earlier date is
    // never converted to a time.
    if (std::make_tuple(year, month, day) <
        date_time_class_.julian_day_to_ymd(minimum.julian_day())) {
        return minimum;
    }
    return datetime_from_ymd(year, month, day).to_time();
}

std::string DateTimeStrip::day_month_year(const DateTime& date_time) const {
    return std::to_string(date_time.day()) + " " + date_time.abbreviated_month_name() + " " +
           date_time.formatted_year();
}

}  // namespace chronark
