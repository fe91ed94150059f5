#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark::bosparanian {

// Strips of ten years. The strip that holds a time starts one decade before the decade of
// the time (a time in 1005 gets the strip from 990); labels are the decade of the time
// given, "1000s" or "-10s", in both forms and whatever the setting that drops the "s".
class StripDecade : public DateTimeStrip {
  public:
    StripDecade();

    std::string label(const Time& time, bool major) const override;
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;
};

}  // namespace chronark::bosparanian
