#pragma once

#include <stdexcept>
#include <string>

namespace chronark {

// A value outside what an operation accepts: an overflow, a division by zero, a time
// before the first day of a calendar.
class ValueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Values of kinds that do not combine, such as times of two calendars.
class TypeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace chronark
