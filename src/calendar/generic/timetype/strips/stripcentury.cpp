/*
 * Computes century strips by mapping a time to its year, the year to the first year of its
 * century, and that year back to a time at 1 January of the calendar's numbering.
 */
#include "calendar/generic/timetype/strips/stripcentury.h"

#include "calendar/generic/timetype/strips/yeargroups.h"

namespace chronark {

BigInt century_start_year(const BigInt& year) {
    return group_start_year(year, 100);
}

BigInt century_number(const BigInt& start_year) {
    return group_number(start_year, 100);
}

BigInt next_century_start_year(const BigInt& start_year) {
    // The two short centuries take 99 years: -98 leads to 1 and 1 to 100. Others take 100, as -198
    // to -98 or 100 to 200.
    return start_year == BigInt(-98) || start_year == BigInt(1) ? start_year + 99
                                                                : start_year + 100;
}

std::string StripCenturyBase::label(const Time& time, bool major) const {
    if (!major) {
        return "";
    }
    const DateTime date_time = datetime_from_time(time);
    std::string text = century_number(century_start_year(date_time.year())).to_string() + "s";
    if (date_time.is_bc()) {
        text += " " + bc_text();
    }
    return text;
}

Time StripCenturyBase::start(const Time& time) const {
    return strip_start(century_start_year(datetime_from_time(time).year()), 1, 1);
}

Time StripCenturyBase::increment(const Time& time) const {
    // From a strip start (its first day, or the calendar's first day) to the next one.
    const BigInt year = century_start_year(datetime_from_time(time).year());
    // Counts from the century's first year, not from the given time, so a strip cut short at the
    // calendar's beginning still ends at the regular boundary.
    return datetime_from_ymd(next_century_start_year(year), 1, 1).to_time();
}

}  // namespace chronark
