#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark {

// Strips of one day labelled with their weekday: "Tue 5 Mar 2024" (major), "Tue 5"
// (minor).
class StripWeekdayBase : public DateTimeStrip {
  public:
    explicit StripWeekdayBase(const DateTimeClass& date_time_class)
        : DateTimeStrip(date_time_class) {}

    std::string label(const Time& time, bool major) const override;
    Time start(const Time& time) const override { return date_of(time); }
    Time increment(const Time& time) const override { return time + delta_from_days(1); }
    bool is_day() const override { return true; }
};

}  // namespace chronark
