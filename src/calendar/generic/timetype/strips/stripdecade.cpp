/*
 * Computes decade strips from the first year of the decade that holds a time, and labels them with
 * the decade's number, an optional "s" and the BC mark.
 */
#include "calendar/generic/timetype/strips/stripdecade.h"

#include "calendar/generic/timetype/strips/yeargroups.h"

namespace chronark {

BigInt decade_start_year(const BigInt& year) {
    return group_start_year(year, 10);
}

BigInt decade_number(const BigInt& start_year) {
    return group_number(start_year, 10);
}

std::string StripDecadeBase::label(const Time& time, bool) const {
    const DateTime date_time = datetime_from_time(time);
    std::string text = decade_number(decade_start_year(date_time.year())).to_string();
    if (!skip_s_in_decade_text_) {
        text += "s";
    }
    if (date_time.is_bc()) {
        text += " " + bc_text();
    }
    return text;
}

Time StripDecadeBase::start(const Time& time) const {
    return strip_start(decade_start_year(datetime_from_time(time).year()), 1, 1);
}

Time StripDecadeBase::increment(const Time& time) const {
    // From a strip start (its first day, or the calendar's first day) to the next one.
    const BigInt year = decade_start_year(datetime_from_time(time).year());
    // Number 0 belongs to both decades beside year 0, so each gets 9 years: -8 leads to 1 and 1 to
    // 10, while 10 leads to 20.
    const int length = decade_number(year) == BigInt(0) ? 9 : 10;
    return datetime_from_ymd(year + length, 1, 1).to_time();
}

}  // namespace chronark
