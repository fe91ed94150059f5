#pragma once

#include "calendar/num/numbertimetype.h"

namespace chronark {

// The numeric axis: whole numbers without unit (NumTime, NumDelta), stored as "numtime".
// Lengths are cut to whole numbers: a length text is the whole part of the number.
// Any two numeric time types are equal. Stateless.
class NumTimeType final : public NumberAxisTimeType {
  public:
    std::string name() const override { return "numtime"; }
    std::unique_ptr<TimeType> fresh_instance() const override;

    // "%d" of the number: a real one truncated toward zero.
    std::string format_delta(const Delta& delta) const override;

    Time time_of(const Number& number) const override;
    Delta delta_of(const Number& number) const override;
    std::unique_ptr<Strip> strip_of(const Number& size) const override;
};

}  // namespace chronark
