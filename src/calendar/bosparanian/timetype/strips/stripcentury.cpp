/*
 * Cuts the time line into centuries by rounding a time's year down to a multiple of 100. start and
 * increment work from that year, while the label counts centuries from the quotient.
 */
#include "calendar/bosparanian/timetype/strips/stripcentury.h"

#include "calendar/bosparanian/bosparaniandatetime.h"

namespace chronark::bosparanian {

namespace {

BigInt century_of(const BigInt& year) {
    return floor_div(year, 100) * 100;
}

}  // namespace

StripCentury::StripCentury() : DateTimeStrip(BosparanianDateTime::calendar()) {}

std::string StripCentury::label(const Time& time, bool major) const {
    if (!major) {
        return "";
    }
    // There is no century 0: year 1050 gives 10 + 1 = 11, while year -150 gives -2 + 1 = -1, which
    // is lowered to -2.
    BigInt century = floor_div(datetime_from_time(time).year(), 100) + 1;
    if (century <= BigInt(0)) {
        century -= 1;
    }
    return century.to_string() + " century BF";
}

Time StripCentury::start(const Time& time) const {
    return strip_start(century_of(datetime_from_time(time).year()), 1, 1);
}

Time StripCentury::increment(const Time& time) const {
    // A hundred years after a strip start, also from the calendar's first time.
    return datetime_from_ymd(century_of(datetime_from_time(time).year()) + 100, 1, 1).to_time();
}

}  // namespace chronark::bosparanian
