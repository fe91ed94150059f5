#pragma once

#include "calendar/bosparanian/bosparaniandatetime.h"
#include "calendar/bosparanian/timetype/strips/stripcentury.h"
#include "calendar/bosparanian/timetype/strips/stripdecade.h"
#include "calendar/bosparanian/timetype/strips/stripmonth.h"
#include "calendar/bosparanian/timetype/strips/stripquarter.h"
#include "calendar/bosparanian/timetype/strips/stripweek.h"
#include "calendar/generic/timetype/strips/boundstrip.h"
#include "calendar/generic/timetype/strips/stripday.h"
#include "calendar/generic/timetype/strips/striphour.h"
#include "calendar/generic/timetype/strips/stripminute.h"
#include "calendar/generic/timetype/strips/stripweekday.h"
#include "calendar/generic/timetype/strips/stripyear.h"

// The ten strips of the Bosparanian calendar: centuries, decades, quarters, months and
// weeks of its own, and the generic year, weekday, day, hour and minute bound to its
// classes.
namespace chronark::bosparanian {

using StripYear = BoundStrip<StripYearBase, &BosparanianDateTime::calendar>;
using StripWeekday = BoundStrip<StripWeekdayBase, &BosparanianDateTime::calendar>;
using StripDay = BoundStrip<StripDayBase, &BosparanianDateTime::calendar>;
using StripHour = BoundStrip<StripHourBase, &BosparanianDateTime::calendar>;
using StripMinute = BoundStrip<StripMinuteBase, &BosparanianDateTime::calendar>;

// The kinds the Navigate menu fits the view to.
struct Strips {
    using Century = StripCentury;
    using Decade = StripDecade;
    using Year = StripYear;
    using Month = StripMonth;
    using Day = StripDay;
};

}  // namespace chronark::bosparanian
