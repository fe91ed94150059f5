#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark {

// Astronomical years; the centuries on both sides of year 0 have 99 years:
// ... 100s BC = -198..-99, 0s BC = -98..0, 0s = 1..99, 100s = 100..199 ...
BigInt century_start_year(const BigInt& year);
BigInt century_number(const BigInt& start_year);
BigInt next_century_start_year(const BigInt& start_year);

// Strips of one century each, labelled "1900s" or "100s BC" (major; the minor label is
// empty).
class StripCenturyBase : public DateTimeStrip {
  public:
    explicit StripCenturyBase(const DateTimeClass& date_time_class)
        : DateTimeStrip(date_time_class) {}

    std::string label(const Time& time, bool major) const override;
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;
};

}  // namespace chronark
