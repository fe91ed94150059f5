/*
 * Finds a day's place in its week from its converted date; places in month 13 stop at 4, so the
 * weekend test fails there without a special case.
 */
#include "calendar/pharaonic/time.h"

#include "calendar/floordiv.h"
#include "calendar/pharaonic/julian2pharaonic.h"

namespace chronark {

int PharaonicTime::day_of_week() const {
    const auto [year, month, day] = julian_day_to_pharaonic_ymd(julian_day());
    return month == 13 ? day - 1 : static_cast<int>(floor_mod(day - 1, 10));
}

bool PharaonicTime::is_weekend_day() const {
    const int day = day_of_week();
    return day == 8 || day == 9;
}

}  // namespace chronark
