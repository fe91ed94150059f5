#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark::bosparanian {

// Strips of seven days from Wind day, whatever the week-start setting. Major label
// "Week 1 (4 NL 999BF-5 PRA 1000BF)", minor label "Week 1".
class StripWeek : public DateTimeStrip {
  public:
    StripWeek();

    std::string label(const Time& time, bool major) const override;
    // 00:00 of the Wind day of the week; the calendar's first day when the week began
    // before it.
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;
};

}  // namespace chronark::bosparanian
