#pragma once

#include "calendar/number.h"
#include "calendar/strip.h"

namespace chronark {

// A strip of the numeric and decimal axes: the span between two multiples of a power of
// ten, `size` (whole for 10^k with k ≥ 0, real below 1). Labels are the number of the
// strip's start, the same in both forms. The axis supplies its time and delta classes.
class NumberStrip : public Strip {
  public:
    const Number& size() const { return size_; }

    std::string label(const Time& time, bool major) const override;
    // floor(value / size) × size: the largest multiple of size not above the time, whole
    // when size is whole.
    Time start(const Time& time) const override;
    Time increment(const Time& time) const override;

  protected:
    explicit NumberStrip(const Number& size) : size_(size) {}

    virtual Time time_of(const Number& number) const = 0;
    virtual Delta delta_of(const Number& number) const = 0;

  private:
    Number size_;
};

}  // namespace chronark
