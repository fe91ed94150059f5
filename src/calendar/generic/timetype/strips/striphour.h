#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark {

// Strips of one hour: "5 Mar 2024: 14h" (major), "14" (minor).
class StripHourBase : public DateTimeStrip {
  public:
    explicit StripHourBase(const DateTimeClass& date_time_class) : DateTimeStrip(date_time_class) {}

    std::string label(const Time& time, bool major) const override;
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override { return time + delta_from_seconds(3600); }
};

}  // namespace chronark
