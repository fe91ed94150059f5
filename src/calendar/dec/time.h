#pragma once

#include "calendar/numbertime.h"

#include <string_view>

namespace chronark {

// A length on the decimal axis, with exact arithmetic: a whole delta times a whole number
// stays whole, anything with a real is real, and dividing by a number gives the real
// quotient. Dividing by zero is a ValueError.
class DecDelta final : public BasicNumberDelta<DecDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "DecDelta";
    explicit DecDelta(const Number& value) : BasicNumberDelta(value) {}

    friend DecDelta operator*(const DecDelta& delta, const Number& factor) {
        return DecDelta(delta.value() * factor);
    }
    friend DecDelta operator/(const DecDelta& delta, const Number& divisor) {
        return DecDelta(real_quotient(delta.value(), divisor));
    }
};

// A point of the decimal axis: a real number (or a whole one read from a text without
// point), its kind kept.
class DecTime final : public BasicNumberTime<DecTime, DecDelta> {
  public:
    static constexpr std::string_view CLASS_NAME = "DecTime";
    explicit DecTime(const Number& value) : BasicNumberTime(value) {}
};

}  // namespace chronark
