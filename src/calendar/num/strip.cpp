/*
 * Makes the inherited strip arithmetic produce the numeric axis's own time and length classes.
 */
#include "calendar/num/strip.h"

#include "calendar/num/time.h"
#include "calendar/timevalue.h"

namespace chronark {

Time NumStrip::time_of(const Number& number) const {
    return NumTime(number);
}

Delta NumStrip::delta_of(const Number& number) const {
    return NumDelta(number);
}

}  // namespace chronark
