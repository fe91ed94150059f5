#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark::bosparanian {

// Strips of the four quarters of three months each ("Q1" to "Q4") and the Nameless Days
// ("NLD"), the same label in both forms.
class StripQuarter : public DateTimeStrip {
  public:
    StripQuarter();

    std::string label(const Time& time, bool major) const override;
    // Day 1 of month 13 for the Nameless Days, else of the quarter's first month.
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;

  private:
    // 0 in month 13, else 1 to 4.
    int quarter_of(const Time& time) const;
};

}  // namespace chronark::bosparanian
