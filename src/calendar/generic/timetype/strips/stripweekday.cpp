/*
 * Writes the labels of one-day strips, weekday first; the minor form keeps the day number but
 * drops month and year.
 */
#include "calendar/generic/timetype/strips/stripweekday.h"

namespace chronark {

std::string StripWeekdayBase::label(const Time& time, bool major) const {
    const DateTime date_time = datetime_from_time(time);
    const std::string weekday = date_time.abbreviated_weekday_name();
    if (major) {
        return weekday + " " + day_month_year(date_time);
    }
    return weekday + " " + std::to_string(date_time.day());
}

}  // namespace chronark
