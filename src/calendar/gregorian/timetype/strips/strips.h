#pragma once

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
#include "calendar/gregorian/gregoriandatetime.h"

// The nine strips of the Gregorian calendar: the generic kinds bound to its classes.
namespace chronark::gregorian {

using StripCentury = BoundStrip<StripCenturyBase, &GregorianDateTime::calendar>;
using StripDecade = BoundStrip<StripDecadeBase, &GregorianDateTime::calendar>;
using StripYear = BoundStrip<StripYearBase, &GregorianDateTime::calendar>;
using StripMonth = BoundStrip<StripMonthBase, &GregorianDateTime::calendar>;
using StripWeek = BoundStrip<StripWeekBase, &GregorianDateTime::calendar>;
using StripWeekday = BoundStrip<StripWeekdayBase, &GregorianDateTime::calendar>;
using StripDay = BoundStrip<StripDayBase, &GregorianDateTime::calendar>;
using StripHour = BoundStrip<StripHourBase, &GregorianDateTime::calendar>;
using StripMinute = BoundStrip<StripMinuteBase, &GregorianDateTime::calendar>;

}  // namespace chronark::gregorian
