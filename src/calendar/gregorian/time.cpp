/*
 * Holds the lowest julian day, parsed once from text because its 49 digits exceed the built-in
 * integers.
 */
#include "calendar/gregorian/time.h"

namespace chronark {

const BigInt& GregorianTime::MIN_JULIAN_DAY() {
    static const BigInt minimum =
        BigInt::parse("-1000000000000000000000000000000000000000000000000");
    return minimum;
}

}  // namespace chronark
