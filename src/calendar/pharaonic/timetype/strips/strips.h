/*
 * Gives this calendar's strip kinds one set of names. Eight of them combine a generic strip base
 * with the address of PharaonicDateTime::calendar, which fixes the calendar at compile time. The
 * week strip is a class of its own, because its length and start follow the ten-day week.
 */
#pragma once

#include "calendar/generic/timetype/strips/boundstrip.h"
#include "calendar/generic/timetype/strips/stripcentury.h"
#include "calendar/generic/timetype/strips/stripday.h"
#include "calendar/generic/timetype/strips/stripdecade.h"
#include "calendar/generic/timetype/strips/striphour.h"
#include "calendar/generic/timetype/strips/stripminute.h"
#include "calendar/generic/timetype/strips/stripmonth.h"
#include "calendar/generic/timetype/strips/stripweekday.h"
#include "calendar/generic/timetype/strips/stripyear.h"
#include "calendar/pharaonic/pharaonicdatetime.h"
#include "calendar/pharaonic/timetype/strips/stripweek.h"

// The nine strips of the Pharaonic calendar: the generic kinds bound to its classes, and
// its week strip of ten days (stripweek.h).
namespace chronark::pharaonic {

using StripCentury = BoundStrip<StripCenturyBase, &PharaonicDateTime::calendar>;
using StripDecade = BoundStrip<StripDecadeBase, &PharaonicDateTime::calendar>;
using StripYear = BoundStrip<StripYearBase, &PharaonicDateTime::calendar>;
using StripMonth = BoundStrip<StripMonthBase, &PharaonicDateTime::calendar>;
using StripWeekday = BoundStrip<StripWeekdayBase, &PharaonicDateTime::calendar>;
using StripDay = BoundStrip<StripDayBase, &PharaonicDateTime::calendar>;
using StripHour = BoundStrip<StripHourBase, &PharaonicDateTime::calendar>;
using StripMinute = BoundStrip<StripMinuteBase, &PharaonicDateTime::calendar>;

// Bundles the strip types into a single template argument: the time type passes it to
// gregorian_navigation_table and choose_gregorian_strips. It holds types only and is never needed
// as an object, so the member names are its whole interface.
struct Strips {
    using Century = StripCentury;
    using Decade = StripDecade;
    using Year = StripYear;
    using Month = StripMonth;
    using Week = StripWeek;
    using Weekday = StripWeekday;
    using Day = StripDay;
    using Hour = StripHour;
    using Minute = StripMinute;
};

}  // namespace chronark::pharaonic
