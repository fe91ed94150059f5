#pragma once

#include "calendar/num/numberstrip.h"

namespace chronark {

// A strip of the decimal axis (DecTime, DecDelta).
class DecStrip final : public NumberStrip {
  public:
    explicit DecStrip(const Number& size) : NumberStrip(size) {}

  protected:
    Time time_of(const Number& number) const override;
    Delta delta_of(const Number& number) const override;
};

}  // namespace chronark
