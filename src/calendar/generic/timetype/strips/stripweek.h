#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"
#include "calendar/weekstart.h"

namespace chronark {

// The text of the days first to last of a week or other range: "1-7 Jan 2024",
// "29 Jan-4 Feb 2024" or "31 Dec 2023-6 Jan 2024".
std::string day_range_text(const DateTime& first, const DateTime& last);

// Strips of seven days from Monday or Sunday, as the week-start setting of the drawing
// settings says (kept from when the strip was made). With weeks from Monday the major
// label is "Week 1 (1-7 Jan 2024)", else the range alone; the minor label is empty.
class StripWeekBase : public DateTimeStrip {
  public:
    StripWeekBase(const DateTimeClass& date_time_class, WeekStart week_start)
        : DateTimeStrip(date_time_class), week_start_(week_start) {}

    std::string label(const Time& time, bool major) const override;
    // 00:00 of the first day of the week; the calendar's first day when the week began
    // before it.
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;

  private:
    // The julian day of the week's first day; it may lie before the calendar's first day.
    BigInt first_day_of_week(const Time& time) const;

    WeekStart week_start_;
};

}  // namespace chronark
