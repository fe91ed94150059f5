#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"

#include <optional>
#include <ostream>

namespace chronark {

// Readable failure output for the time values and periods.
inline void PrintTo(const Time& time, std::ostream* out) {
    *out << time.debug_text();
}

inline void PrintTo(const Delta& delta, std::ostream* out) {
    *out << delta.debug_text();
}

inline void PrintTo(const TimePeriod& period, std::ostream* out) {
    *out << period.debug_text();
}

}  // namespace chronark
