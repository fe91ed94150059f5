/*
 * Wraps plain numbers as DecTime and DecDelta for the number strip that DecStrip derives from.
 */
#include "calendar/dec/strip.h"

#include "calendar/dec/time.h"
#include "calendar/timevalue.h"

namespace chronark {

Time DecStrip::time_of(const Number& number) const {
    return DecTime(number);
}

Delta DecStrip::delta_of(const Number& number) const {
    return DecDelta(number);
}

}  // namespace chronark
