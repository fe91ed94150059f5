/*
 * Divides time into calendar years: start returns to day 1 of month 1, and increment gives that
 * day in the following year from any point of the current one.
 */
#include "calendar/generic/timetype/strips/stripyear.h"

namespace chronark {

std::string StripYearBase::label(const Time& time, bool) const {
    return datetime_from_time(time).formatted_year();
}

Time StripYearBase::start(const Time& time) const {
    return strip_start(datetime_from_time(time).year(), 1, 1);
}

Time StripYearBase::increment(const Time& time) const {
    return datetime_from_ymd(datetime_from_time(time).year() + 1, 1, 1).to_time();
}

}  // namespace chronark
