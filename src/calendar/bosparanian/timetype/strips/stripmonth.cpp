/*
 * Supplies only the label of a month strip; where the strips begin and end is left to
 * StripMonthBase.
 */
#include "calendar/bosparanian/timetype/strips/stripmonth.h"

#include "calendar/bosparanian/bosparaniandatetime.h"
#include "calendar/bosparanian/monthnames.h"

namespace chronark::bosparanian {

StripMonth::StripMonth() : StripMonthBase(BosparanianDateTime::calendar()) {}

std::string StripMonth::label(const Time& time, bool major) const {
    const DateTime date_time = datetime_from_time(time);
    const std::string name = bosp_name_of_month(date_time.month());
    if (major) {
        return name + " " + date_time.formatted_year();
    }
    // Month 13 lasts only 5 days, so its strip is far narrower than the others and has less room
    // for text.
    return date_time.month() == 13 ? date_time.abbreviated_month_name() : name;
}

}  // namespace chronark::bosparanian
