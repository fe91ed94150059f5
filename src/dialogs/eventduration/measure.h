#pragma once

#include "calendar/timevalue.h"
#include "general/bigint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chronark {

class Event;

// The limits of a measurement; none is no limit.
struct DurationLimits {
    std::optional<Time> start;
    std::optional<Time> stop;
};

// The sum of measured parts: whole seconds on the calendars of dates, the axis's number on
// the numeric and decimal axes. A whole sum stays exact however large it grows.
class DurationSum {
  public:
    void add(const Delta& delta);
    bool empty() const { return empty_; }
    bool is_whole() const { return !real_; }
    const BigInt& whole() const { return whole_; }
    double real() const { return real_value_; }

  private:
    bool empty_ = true;
    bool real_ = false;
    BigInt whole_;
    double real_value_ = 0.0;
};

// Adds up the parts of the items that lie within the limits: from the later of the start
// and the start limit to the earlier of the end and the stop limit, the end being now for
// an item that ends today. An item whose stored end lies before the start limit, or whose
// stored start lies after the stop limit, is left out; a part that ends before it starts
// counts 0.
DurationSum measure_parts(const std::vector<std::shared_ptr<Event>>& items,
                          const DurationLimits& limits, const Time& now);

// The sum divided by the divisor as shown: with 0 decimals the quotient rounded down, with
// 1 to 5 the quotient rounded to that many decimals (exact halves of the binary value to
// the even neighbour), a whole number as digits and a real one in its shortest form. No
// sum shows 0, and 0.0 with decimals.
std::string duration_text(const DurationSum& sum, std::int64_t divisor, int decimals);

}  // namespace chronark
