/*
 * Rounds times down to a multiple of the strip's size and steps to the next strip; the concrete
 * axis wraps each resulting number in its own class.
 */
#include "calendar/num/numberstrip.h"

#include "calendar/floordiv.h"
#include "calendar/timevalue.h"

#include <cmath>
#include <limits>

namespace chronark {

std::string NumberStrip::label(const Time& time, bool) const {
    return time.number().to_string();
}

Time NumberStrip::start(const Time& time) const {
    const Number& value = time.number();
    // Whole operands stay in integer arithmetic, and rounding goes down: -3 with size 10 starts at
    // -10, not 0.
    if (value.is_whole() && size_.is_whole()) {
        return time_of(Number(floor_div(value.whole(), size_.whole())) * size_);
    }
    const double multiple = std::floor(value.to_double() / size_.to_double());
    // A whole size keeps the start whole wherever 64 bits hold it.
    if (size_.is_whole() && std::abs(multiple) < 0x1p62) {
        return time_of(Number(static_cast<std::int64_t>(multiple)) * size_);
    }
    return time_of(Number(multiple * size_.to_double()));
}

Time NumberStrip::increment(const Time& time) const {
    return time + delta_of(size_);
}

}  // namespace chronark
