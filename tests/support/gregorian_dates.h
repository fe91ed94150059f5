/*
 * Short builders for Gregorian times and spans, turning plain numbers into the Time and Delta
 * values that tests pass around.
 */
#pragma once

#include "calendar/gregorian/gregoriandatetime.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "general/bigint.h"

namespace chronark::testing {

// A Gregorian time from its date and time of day.
inline Time gregorian(const BigInt& year, int month, int day, int hour = 0, int minute = 0,
                      int second = 0) {
    // Leaving out the time of day gives midnight, the start of the date.
    return GregorianDateTime(year, month, day, hour, minute, second).to_time();
}

inline Delta gregorian_days(const BigInt& days) {
    return GregorianDelta::from_days(days);
}

inline Delta gregorian_seconds(const BigInt& seconds) {
    return GregorianDelta::from_seconds(seconds);
}

}  // namespace chronark::testing
