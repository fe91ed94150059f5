#pragma once

#include "calendar/numbertime.h"

#include <string_view>

namespace chronark {

// A length on the numeric axis. Multiplying truncates toward zero and dividing by a number
// floors, so the result is always whole; dividing by zero is a ValueError.
class NumDelta final : public BasicNumberDelta<NumDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "NumDelta";
    explicit NumDelta(const Number& value) : BasicNumberDelta(value) {}

    friend NumDelta operator*(const NumDelta& delta, const Number& factor);
    friend NumDelta operator/(const NumDelta& delta, const Number& divisor);
};

// A point of the numeric axis: a number without unit, whole or real.
class NumTime final : public BasicNumberTime<NumTime, NumDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "NumTime";
    explicit NumTime(const Number& value) : BasicNumberTime(value) {}
};

}  // namespace chronark
