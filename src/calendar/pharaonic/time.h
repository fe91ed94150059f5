#pragma once

#include "calendar/gregorian/time.h"

namespace chronark {

class PharaonicDelta final : public BasicGregorianDelta<PharaonicDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "PharaonicDelta";
    explicit PharaonicDelta(const BigInt& seconds) : BasicGregorianDelta(seconds) {}
};

// The time value of the Pharaonic calendar: the Gregorian value with its own lower bound,
// julian day -47 (year -3968, month 1, day 1), and ten-day weeks.
class PharaonicTime final : public BasicGregorianTime<PharaonicTime, PharaonicDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "PharaonicTime";
    static const BigInt& MIN_JULIAN_DAY() {
        static const BigInt minimum(-47);
        return minimum;
    }

    PharaonicTime(const BigInt& julian_day, int seconds)
        : BasicGregorianTime(julian_day, seconds) {}

    // The place of the day in its week: (day - 1) mod 10 in months 1 to 12 (0 to 9),
    // day - 1 in month 13 (0 to 4).
    int day_of_week() const;
    // Days 9, 10, 19, 20, 29 and 30 of months 1 to 12; month 13 has none.
    bool is_weekend_day() const;
};

}  // namespace chronark
