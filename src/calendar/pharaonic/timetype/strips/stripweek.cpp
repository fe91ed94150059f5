/*
 * Lays out and labels ten-day strips: start finds a strip's first day, increment steps to the
 * next, and label uses that step to find the last day.
 */
#include "calendar/pharaonic/timetype/strips/stripweek.h"

#include "calendar/floordiv.h"
#include "calendar/pharaonic/time.h"
#include "calendar/timevalue.h"
#include "general/translation.h"

#include <string>

namespace chronark::pharaonic {

std::string StripWeek::label(const Time& time, bool major) const {
    if (!major) {
        return "";
    }
    const Time last = increment(time) - PharaonicDelta::from_days(BigInt(1));
    const DateTime first_day = datetime_from_time(time);
    const std::string range = day_range_text(first_day, datetime_from_time(last));
    if (week_start_ != WeekStart::monday) {
        return range;
    }
    return fill(tr("Week %s (%s)"), {std::to_string(first_day.week_number()), range});
}

Time StripWeek::start(const Time& time) const {
    const int day_of_week = time.day_of_week();
    // With the other week start the strip begins on the day with day_of_week 9: that day goes back
    // (9 + 1) mod 10 = 0 days, the next one 1.
    const int days_back = week_start_ == WeekStart::monday
                              ? day_of_week
                              : static_cast<int>(floor_mod(day_of_week + 1, 10));
    const BigInt first_day = time.julian_day() - days_back;
    // Reached at the calendar's first day, -47, when one day back would give -48.
    if (first_day < PharaonicTime::MIN_JULIAN_DAY()) {
        return PharaonicTime::min();
    }
    return PharaonicTime(first_day, 0);
}

Time StripWeek::increment(const Time& time) const {
    return time + PharaonicDelta::from_days(BigInt(10));
}

}  // namespace chronark::pharaonic
