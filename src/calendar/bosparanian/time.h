#pragma once

#include "calendar/gregorian/time.h"

namespace chronark {

class BosparanianDelta final : public BasicGregorianDelta<BosparanianDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "BosparanianDelta";
    explicit BosparanianDelta(const BigInt& seconds) : BasicGregorianDelta(seconds) {}
};

// The time value of the Bosparanian calendar: the Gregorian value and range, with Wind
// day (0) and Praios day (3) as the weekend days.
class BosparanianTime final : public BasicGregorianTime<BosparanianTime, BosparanianDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "BosparanianTime";
    static const BigInt& MIN_JULIAN_DAY() { return GregorianTime::MIN_JULIAN_DAY(); }

    BosparanianTime(const BigInt& julian_day, int seconds)
        : BasicGregorianTime(julian_day, seconds) {}

    bool is_weekend_day() const {
        const int day = day_of_week();
        return day == 0 || day == 3;
    }
};

}  // namespace chronark
