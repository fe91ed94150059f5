#pragma once

#include <utility>

namespace chronark {

// A generic strip kind bound to one calendar: `Calendar` answers the calendar object that
// the strip computes with, and every binding is a type of its own.
template <class Base, auto Calendar>
class BoundStrip : public Base {
  public:
    template <class... Args>
    explicit BoundStrip(Args&&... args) : Base(Calendar(), std::forward<Args>(args)...) {}
};

}  // namespace chronark
