/*
 * Labels minute strips and finds their start by dropping the seconds.
 */
#include "calendar/generic/timetype/strips/stripminute.h"

#include "general/translation.h"

namespace chronark {

std::string StripMinuteBase::label(const Time& time, bool major) const {
    const DateTime date_time = datetime_from_time(time);
    // Numbers are not padded, so minute 7 stays "7" in both forms.
    const std::string minute = std::to_string(date_time.minute());
    if (!major) {
        return minute;
    }
    return fill("%s %s %s: %s:%s",
                {std::to_string(date_time.day()), date_time.abbreviated_month_name(),
                 date_time.formatted_year(), std::to_string(date_time.hour()), minute});
}

Time StripMinuteBase::start(const Time& time) const {
    const auto [hour, minute, second] = time.get_time_of_day();
    // For 14:07:45 this gives 50400 + 420 = 50820 seconds, which is 14:07:00.
    return time_at(time.julian_day(), hour * 3600 + minute * 60);
}

}  // namespace chronark
