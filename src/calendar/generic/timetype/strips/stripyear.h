#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark {

// Strips of one year each, labelled by the year text ("2024", "44 BC") in both forms.
class StripYearBase : public DateTimeStrip {
  public:
    explicit StripYearBase(const DateTimeClass& date_time_class) : DateTimeStrip(date_time_class) {}

    std::string label(const Time& time, bool major) const override;
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;
};

}  // namespace chronark
