/*
 * Divides time into weeks that begin on Wind day, day_of_week 0. start and increment both go back
 * to that day first, so either accepts a time anywhere in the week.
 */
#include "calendar/bosparanian/timetype/strips/stripweek.h"

#include "calendar/bosparanian/bosparaniandatetime.h"
#include "calendar/generic/timetype/strips/stripweek.h"
#include "general/translation.h"

namespace chronark::bosparanian {
namespace {

BigInt wind_day_of(const Time& time) {
    return time.julian_day() - time.day_of_week();
}

}  // namespace

StripWeek::StripWeek() : DateTimeStrip(BosparanianDateTime::calendar()) {}

std::string StripWeek::label(const Time& time, bool major) const {
    const std::string number = std::to_string(datetime_from_time(time).week_number());
    if (!major) {
        return fill(tr("Week %s"), {number});
    }
    const Time first = start(time);
    // increment gives the next week's Wind day, so one day is taken off to name the last day of
    // this week.
    const Time last = increment(first) - delta_from_days(1);
    return fill(tr("Week %s (%s)"),
                {number, day_range_text(datetime_from_time(first), datetime_from_time(last))});
}

Time StripWeek::start(const Time& time) const {
    const BigInt first_day = wind_day_of(time);
    const Time minimum = Time::min(date_time_class().time_kind());
    // The first strip is cut short at the calendar's first day; increment counts from the Wind day
    // itself, so the next strip still begins on a Wind day.
    return first_day < minimum.julian_day() ? minimum : time_at(first_day, 0);
}

Time StripWeek::increment(const Time& time) const {
    return time_at(wind_day_of(time) + 7, 0);
}

}  // namespace chronark::bosparanian
