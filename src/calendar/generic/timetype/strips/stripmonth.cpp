/*
 * Divides time into calendar months: start goes back to day 1 of the month, increment gives day 1
 * of the next one, and label writes the month's name. Both steps work from the broken-down date,
 * so increment also accepts a time in mid-month.
 */
#include "calendar/generic/timetype/strips/stripmonth.h"

namespace chronark {

std::string StripMonthBase::label(const Time& time, bool major) const {
    const DateTime date_time = datetime_from_time(time);
    if (major) {
        return date_time.abbreviated_month_name() + " " + date_time.formatted_year();
    }
    return date_time.abbreviated_month_name();
}

Time StripMonthBase::start(const Time& time) const {
    const DateTime date_time = datetime_from_time(time);
    return strip_start(date_time.year(), date_time.month(), 1);
}

Time StripMonthBase::increment(const Time& time) const {
    // Day 1 of the next month: the strip start plus its month's length.
    const DateTime date_time = datetime_from_time(time);
    // The calendar says how many months it has; with 12, any time in December 2024 goes on to 1
    // January 2025.
    if (date_time.month() < date_time.months_in_year()) {
        return datetime_from_ymd(date_time.year(), date_time.month() + 1, 1).to_time();
    }
    return datetime_from_ymd(date_time.year() + 1, 1, 1).to_time();
}

}  // namespace chronark
