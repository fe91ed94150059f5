#pragma once

#include "calendar/num/numberstrip.h"

namespace chronark {

// A strip of the numeric axis (NumTime, NumDelta).
class NumStrip final : public NumberStrip {
  public:
    explicit NumStrip(const Number& size) : NumberStrip(size) {}

  protected:
    Time time_of(const Number& number) const override;
    Delta delta_of(const Number& number) const override;
};

}  // namespace chronark
