/*
 * Makes the Coptic strips without new classes: each strip alias joins a generic base with
 * CopticDateTime::calendar, the function that returns the one shared class handle. The function's
 * address is given because a template argument must be known at compile time, while the handle is
 * created on the first call.
 */
#pragma once

#include "calendar/coptic/copticdatetime.h"
#include "calendar/generic/timetype/strips/boundstrip.h"
#include "calendar/generic/timetype/strips/stripcentury.h"
#include "calendar/generic/timetype/strips/stripday.h"
#include "calendar/generic/timetype/strips/stripdecade.h"
#include "calendar/generic/timetype/strips/striphour.h"
#include "calendar/generic/timetype/strips/stripminute.h"
#include "calendar/generic/timetype/strips/stripmonth.h"
#include "calendar/generic/timetype/strips/stripweek.h"
#include "calendar/generic/timetype/strips/stripweekday.h"
#include "calendar/generic/timetype/strips/stripyear.h"

// The nine strips of the Coptic calendar: the generic kinds bound to its classes.
namespace chronark::coptic {

using StripCentury = BoundStrip<StripCenturyBase, &CopticDateTime::calendar>;
using StripDecade = BoundStrip<StripDecadeBase, &CopticDateTime::calendar>;
using StripYear = BoundStrip<StripYearBase, &CopticDateTime::calendar>;
using StripMonth = BoundStrip<StripMonthBase, &CopticDateTime::calendar>;
using StripWeek = BoundStrip<StripWeekBase, &CopticDateTime::calendar>;
using StripWeekday = BoundStrip<StripWeekdayBase, &CopticDateTime::calendar>;
using StripDay = BoundStrip<StripDayBase, &CopticDateTime::calendar>;
using StripHour = BoundStrip<StripHourBase, &CopticDateTime::calendar>;
using StripMinute = BoundStrip<StripMinuteBase, &CopticDateTime::calendar>;

// Groups the aliases as member types so that a template can take the whole set as one parameter,
// the way gregorian_navigation_table takes bosparanian::Strips. Such a template finds them by
// member name, so the names must match across calendars.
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

}  // namespace chronark::coptic
