/*
 * Rounds a time's year down to its decade; label and increment work from that decade, start from
 * the one before it. For 1005 they give "1000s", 1010 and 990.
 */
#include "calendar/bosparanian/timetype/strips/stripdecade.h"

#include "calendar/bosparanian/bosparaniandatetime.h"

namespace chronark::bosparanian {
namespace {

// Floor division keeps years below 0 in their own decade: -5 gives -10, where truncation would
// give 0.
BigInt decade_of(const BigInt& year) {
    return floor_div(year, 10) * 10;
}

}  // namespace

StripDecade::StripDecade() : DateTimeStrip(BosparanianDateTime::calendar()) {}

std::string StripDecade::label(const Time& time, bool) const {
    return decade_of(datetime_from_time(time).year()).to_string() + "s";
}

Time StripDecade::start(const Time& time) const {
    return strip_start(decade_of(datetime_from_time(time).year()) - 10, 1, 1);
}

Time StripDecade::increment(const Time& time) const {
    // Ten years after a strip start, also from the calendar's first time.
    return datetime_from_ymd(decade_of(datetime_from_time(time).year()) + 10, 1, 1).to_time();
}

}  // namespace chronark::bosparanian
