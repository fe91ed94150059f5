#pragma once

#include "calendar/number.h"
#include "calendar/time.h"

#include <string>

namespace chronark {

// The shared form of the numeric and decimal axes' deltas (Self): one Number. Self adds
// the multiplication and the division by a number, where the two axes differ.
template <class Self>
class BasicNumberDelta : public ComparableValue<Self, Number>, public GenericDeltaMixin<Self> {
  public:
    // The real ratio; ValueError "division by zero" for a zero delta.
    friend double operator/(const Self& a, const Self& b) {
        return real_quotient(a.value(), b.value()).to_double();
    }
    friend Self operator-(const Self& a, const Self& b) { return Self(a.value() - b.value()); }

    std::string debug_text() const {
        return std::string(Self::CLASS_NAME) + "<" + this->value().to_string() + ">";
    }

  protected:
    explicit BasicNumberDelta(const Number& value) : ComparableValue<Self, Number>(value) {}
};

// The shared form of the numeric and decimal axes' times (Self, with its Delta): one
// Number, no bounds.
template <class Self, class Delta>
class BasicNumberTime : public ComparableValue<Self, Number>, public GenericTimeMixin<Self, Delta> {
  public:
    friend Self operator+(const Self& time, const Delta& delta) {
        return Self(time.value() + delta.value());
    }
    friend Self operator-(const Self& time, const Delta& delta) {
        return Self(time.value() - delta.value());
    }
    friend Delta operator-(const Self& a, const Self& b) { return Delta(a.value() - b.value()); }

    std::string debug_text() const {
        return std::string(Self::CLASS_NAME) + "<" + this->value().to_string() + ">";
    }

  protected:
    explicit BasicNumberTime(const Number& value) : ComparableValue<Self, Number>(value) {}
};

}  // namespace chronark
