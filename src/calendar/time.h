#pragma once

#include "calendar/number.h"

#include <compare>
#include <string>

namespace chronark {

// The small bases that every calendar's values share. They are CRTP bases: Self is the
// value class itself, so that results keep the class of the left operand and values of
// two calendars never combine (that does not compile; the sum types of timevalue.h turn
// it into a TypeError at run time).

// Holds one number, `value`, set at construction and read-only, and compares by it.
template <class Self, class V>
class ComparableValue {
  public:
    const V& value() const { return value_; }

    friend bool operator==(const Self& a, const Self& b) { return a.value_ == b.value_; }
    friend auto operator<=>(const Self& a, const Self& b) { return a.value_ <=> b.value_; }

  protected:
    explicit ComparableValue(V value) : value_(std::move(value)) {}

  private:
    V value_;
};

// Reflected addition (a delta plus a time) and the default `to_str`, the value's
// `debug_text`. Self supplies operator+(Self, Delta) and debug_text.
template <class Self, class Delta>
class GenericTimeMixin {
  public:
    using DeltaClass = Delta;

    friend Self operator+(const Delta& delta, const Self& time) { return time + delta; }

    std::string to_str() const { return static_cast<const Self&>(*this).debug_text(); }
};

// Reflected multiplication (a number times a delta) and unary minus (the delta times -1).
// Self supplies operator*(Self, Number).
template <class Self>
class GenericDeltaMixin {
  public:
    friend Self operator*(const Number& factor, const Self& delta) { return delta * factor; }
    friend Self operator-(const Self& delta) { return delta * Number(-1); }
};

}  // namespace chronark
