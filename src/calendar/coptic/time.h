#pragma once

#include "calendar/gregorian/time.h"

namespace chronark {

class CopticDelta final : public BasicGregorianDelta<CopticDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "CopticDelta";
    explicit CopticDelta(const BigInt& seconds) : BasicGregorianDelta(seconds) {}
};

// The time value of the Coptic calendar: the Gregorian value with its own lower bound,
// julian day -124 (year -4996, month 1, day 1).
class CopticTime final : public BasicGregorianTime<CopticTime, CopticDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "CopticTime";
    static const BigInt& MIN_JULIAN_DAY() {
        static const BigInt minimum(-124);
        return minimum;
    }

    CopticTime(const BigInt& julian_day, int seconds) : BasicGregorianTime(julian_day, seconds) {}
};

}  // namespace chronark
