#include "calendar/bosparanian/timetype/strips/stripquarter.h"

#include "calendar/bosparanian/bosparaniandatetime.h"

namespace chronark::bosparanian {

StripQuarter::StripQuarter() : DateTimeStrip(BosparanianDateTime::calendar()) {}

int StripQuarter::quarter_of(const Time& time) const {
    const int month = datetime_from_time(time).month();
    return month == 13 ? 0 : (month - 1) / 3 + 1;
}

std::string StripQuarter::label(const Time& time, bool) const {
    const int quarter = quarter_of(time);
    return quarter == 0 ? "NLD" : "Q" + std::to_string(quarter);
}

Time StripQuarter::start(const Time& time) const {
    const int quarter = quarter_of(time);
    return strip_start(datetime_from_time(time).year(), quarter == 0 ? 13 : 3 * quarter - 2, 1);
}

Time StripQuarter::increment(const Time& time) const {
    // The next quarter's first day: 5 days after the start of the Nameless Days, else 90
    // days after a quarter's start; also from the calendar's first time.
    const BigInt year = datetime_from_time(time).year();
    const int quarter = quarter_of(time);
    if (quarter == 0) {
        return datetime_from_ymd(year + 1, 1, 1).to_time();
    }
    return datetime_from_ymd(year, quarter == 4 ? 13 : 3 * quarter + 1, 1).to_time();
}

}  // namespace chronark::bosparanian
