#pragma once

#include "calendar/generic/datetime.h"
#include "calendar/strip.h"
#include "calendar/timevalue.h"

namespace chronark {

// The base of the strips of the julian-day calendars: a strip kind bound to one calendar
// through its date-time class handle, which it refers to and does not own.
class DateTimeStrip : public Strip {
  protected:
    explicit DateTimeStrip(const DateTimeClass& date_time_class)
        : date_time_class_(date_time_class) {}

    const DateTimeClass& date_time_class() const { return date_time_class_; }
    DateTime datetime_from_time(const Time& time) const;
    DateTime datetime_from_ymd(const BigInt& year, int month, int day) const;
    Delta delta_from_days(const BigInt& days) const;
    Delta delta_from_seconds(const BigInt& seconds) const;
    // The time of the calendar at a julian day and seconds of the day.
    Time time_at(const BigInt& julian_day, int seconds) const;
    // 00:00 of a strip's first day, or the calendar's first time when that day lies
    // before it (a strip holding the first day begins before the calendar does).
    Time strip_start(const BigInt& year, int month, int day) const;
    // The time at 00:00 of the day of a time.
    Time date_of(const Time& time) const { return time_at(time.julian_day(), 0); }
    // "day month year", as in "5 Mar 2024", of a date-time.
    std::string day_month_year(const DateTime& date_time) const;

  private:
    const DateTimeClass& date_time_class_;
};

}  // namespace chronark
