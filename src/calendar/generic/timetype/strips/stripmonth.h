#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark {

// Strips of one month each, labelled "Feb 2024" (major) and "Feb" (minor).
class StripMonthBase : public DateTimeStrip {
  public:
    explicit StripMonthBase(const DateTimeClass& date_time_class)
        : DateTimeStrip(date_time_class) {}

    std::string label(const Time& time, bool major) const override;
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;
};

}  // namespace chronark
