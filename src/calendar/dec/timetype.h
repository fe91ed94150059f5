#pragma once

#include "calendar/num/numbertimetype.h"

namespace chronark {

// The decimal axis: real numbers (DecTime, DecDelta), stored as "dectime". Arithmetic is
// exact, so lengths keep their fractions. Any two decimal time types are equal.
// Stateless.
class DecTimeType final : public NumberAxisTimeType {
  public:
    std::string name() const override { return "dectime"; }
    std::unique_ptr<TimeType> fresh_instance() const override;

    // The number's text, its kind kept: 2.5; a whole 3 as 3, a real one as 3.0.
    std::string format_delta(const Delta& delta) const override;

    Time time_of(const Number& number) const override;
    Delta delta_of(const Number& number) const override;
    std::unique_ptr<Strip> strip_of(const Number& size) const override;
};

}  // namespace chronark
