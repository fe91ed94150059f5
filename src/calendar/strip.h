#pragma once

#include "calendar/timevalue.h"

#include <string>

namespace chronark {

// One division of the time scale (a century, a month, a day, a power of ten ...): where
// the strip holding a time starts, where the next one starts, and its label. A strip is
// only this rule; rows of strips are walked lazily with start and increment, never built
// as a list for a whole period. The scene and the drawers own the strips they are given.
class Strip {
  public:
    virtual ~Strip() = default;

    // The label of the strip that starts at the time: the long (major) or short form.
    virtual std::string label(const Time& time, bool major) const = 0;
    // The start of the strip that holds the time.
    virtual Time start(const Time& time) const = 0;
    // The start of the strip after the one that starts at the time.
    virtual Time increment(const Time& time) const = 0;
    // True for the day kinds: the drawers mark weekends and special days.
    virtual bool is_day() const { return false; }
    // Whether decade labels drop their "s"; only the decade kinds use it.
    virtual void set_skip_s_in_decade_text(bool) {}
};

}  // namespace chronark
