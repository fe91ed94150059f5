#pragma once

#include "calendar/gregorian/timetype/durationtype.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace chronark {

// Writes a length (whole days and seconds, both not negative) as a text such as
// "2 years 1 day 3 hours" in the units given.
class DurationFormatter {
  public:
    explicit DurationFormatter(DurationPair length) : length_(std::move(length)) {}

    // Each unit in turn takes its count of what the units before it left; counts of 0
    // are left out, a count of 1 takes the singular word; the parts are joined by one
    // blank. Nothing left gives the empty text.
    std::string format(std::initializer_list<const DurationType*> units) const;

  private:
    DurationPair length_;
};

}  // namespace chronark
