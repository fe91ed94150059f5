#pragma once

#include "calendar/generic/timetype/strips/datetimestrip.h"

namespace chronark {

// Astronomical years; the decades on both sides of year 0 have 9 years:
// ... 10s BC = -18..-9, 0s BC = -8..0, 0s = 1..9, 10s = 10..19 ...
BigInt decade_start_year(const BigInt& year);
BigInt decade_number(const BigInt& start_year);

// Strips of one decade each, labelled "1990s" (or "1990" with the skip flag) and "10s BC",
// the same in both forms.
class StripDecadeBase : public DateTimeStrip {
  public:
    explicit StripDecadeBase(const DateTimeClass& date_time_class)
        : DateTimeStrip(date_time_class) {}

    std::string label(const Time& time, bool major) const override;
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;
    void set_skip_s_in_decade_text(bool skip) override { skip_s_in_decade_text_ = skip; }

  private:
    bool skip_s_in_decade_text_ = false;
};

}  // namespace chronark
