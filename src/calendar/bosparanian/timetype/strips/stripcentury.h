#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark::bosparanian {

// Strips of a hundred years from a year divisible by 100, labelled "11 century BF" for the
// years 1000 to 1099 and "-1 century BF" for -100 to -1 (major; the minor label is empty).
class StripCentury : public DateTimeStrip {
  public:
    StripCentury();

    std::string label(const Time& time, bool major) const override;
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;
};

}  // namespace chronark::bosparanian
