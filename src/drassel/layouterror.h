#pragma once

#include <stdexcept>
#include <string>

namespace chronark::drassel {

// A fault of a layout text, which is program data: an unknown component, constant, event,
// id or variable, a missing controller operation, a malformed text or attribute. The
// message names the element and quotes the layout text.
class LayoutError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace chronark::drassel
