/*
 * Labels a day strip with the full date in major form, otherwise the day number.
 */
#include "calendar/generic/timetype/strips/stripday.h"

namespace chronark {

std::string StripDayBase::label(const Time& time, bool major) const {
    const DateTime date_time = datetime_from_time(time);
    return major ? day_month_year(date_time) : std::to_string(date_time.day());
}

}  // namespace chronark
