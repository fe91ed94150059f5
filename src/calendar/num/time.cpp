/*
 * Scales lengths of the numeric axis and keeps the results whole, throwing ValueError when 64 bits
 * cannot hold them.
 */
#include "calendar/num/time.h"

#include "calendar/floordiv.h"
#include "general/errors.h"

#include <limits>

namespace chronark {

NumDelta operator*(const NumDelta& delta, const Number& factor) {
    return NumDelta((delta.value() * factor).truncated());
}

NumDelta operator/(const NumDelta& delta, const Number& divisor) {
    const Number& value = delta.value();
    if (value.is_whole() && divisor.is_whole()) {
        if (divisor.whole() == 0) {
            throw ValueError("division by zero");
        }
        // The minimum divided by -1 would be 2^63, one above the maximum, and that integer
        // division is undefined behaviour.
        if (value.whole() == std::numeric_limits<std::int64_t>::min() && divisor.whole() == -1) {
            throw ValueError("number out of range");
        }
        return NumDelta(Number(floor_div(value.whole(), divisor.whole())));
    }
    return NumDelta(real_quotient(value, divisor).floored());
}

}  // namespace chronark
