/*
 * Labels hour strips and finds their start by dropping minutes and seconds.
 */
#include "calendar/generic/timetype/strips/striphour.h"

namespace chronark {

std::string StripHourBase::label(const Time& time, bool major) const {
    const DateTime date_time = datetime_from_time(time);
    const std::string hour = std::to_string(date_time.hour());
    return major ? day_month_year(date_time) + ": " + hour + "h" : hour;
}

Time StripHourBase::start(const Time& time) const {
    // For 14:35:20 this gives 14 * 3600 = 50400 seconds into the same julian day.
    return time_at(time.julian_day(), std::get<0>(time.get_time_of_day()) * 3600);
}

}  // namespace chronark
