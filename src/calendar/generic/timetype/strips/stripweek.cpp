/*
 * Divides time into weeks and writes their labels. start and increment both rest on
 * first_day_of_week, which finds the week's first julian day as a plain number; label calls them
 * for the first and last day and hands both to day_range_text.
 */
#include "calendar/generic/timetype/strips/stripweek.h"

#include "calendar/floordiv.h"
#include "general/translation.h"

namespace chronark {

// The year is compared along with the month, because January 2023 and January 2024 share a month
// number.
std::string day_range_text(const DateTime& first, const DateTime& last) {
    const std::string first_day = std::to_string(first.day());
    const std::string last_day = std::to_string(last.day());
    if (first.year() == last.year() && first.month() == last.month()) {
        return fill("%s-%s %s %s",
                    {first_day, last_day, first.abbreviated_month_name(), first.formatted_year()});
    }
    if (first.year() == last.year()) {
        return fill("%s %s-%s %s %s", {first_day, first.abbreviated_month_name(), last_day,
                                       last.abbreviated_month_name(), first.formatted_year()});
    }
    return fill("%s %s %s-%s %s %s",
                {first_day, first.abbreviated_month_name(), first.formatted_year(), last_day,
                 last.abbreviated_month_name(), last.formatted_year()});
}

std::string StripWeekBase::label(const Time& time, bool major) const {
    if (!major) {
        return "";
    }
    const Time first = start(time);
    // increment counts from the week's true first day, so the last day is right even when start
    // was held at the calendar's minimum.
    const Time last = increment(first) - delta_from_days(1);
    const std::string range = day_range_text(datetime_from_time(first), datetime_from_time(last));
    if (week_start_ != WeekStart::monday) {
        return range;
    }
    return fill(tr("Week %s (%s)"),
                {std::to_string(datetime_from_time(time).week_number()), range});
}

BigInt StripWeekBase::first_day_of_week(const Time& time) const {
    const int day_of_week = time.day_of_week();
    // Monday counts as 0. For weeks from Sunday the shift by one makes Sunday (6) 0 days back,
    // Monday 1 and Saturday 6.
    const int days_back = week_start_ == WeekStart::monday
                              ? day_of_week
                              : static_cast<int>(floor_mod(day_of_week + 1, 7));
    return time.julian_day() - days_back;
}

Time StripWeekBase::start(const Time& time) const {
    const BigInt first_day = first_day_of_week(time);
    const Time minimum = Time::min(date_time_class().time_kind());
    // The day is compared as a number before a time is made of it, since a GregorianTime below its
    // minimum throws.
    return first_day < minimum.julian_day() ? minimum : time_at(first_day, 0);
}

Time StripWeekBase::increment(const Time& time) const {
    // Seven days after the first day of the week, also from the calendar's first time.
    return time_at(first_day_of_week(time) + 7, 0);
}

}  // namespace chronark
