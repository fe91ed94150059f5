#pragma once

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

class StripCentury : public StripCenturyBase {
  public:
    StripCentury() : StripCenturyBase(PharaonicDateTime::calendar()) {}
};

class StripDecade : public StripDecadeBase {
  public:
    StripDecade() : StripDecadeBase(PharaonicDateTime::calendar()) {}
};

class StripYear : public StripYearBase {
  public:
    StripYear() : StripYearBase(PharaonicDateTime::calendar()) {}
};

class StripMonth : public StripMonthBase {
  public:
    StripMonth() : StripMonthBase(PharaonicDateTime::calendar()) {}
};

class StripWeekday : public StripWeekdayBase {
  public:
    StripWeekday() : StripWeekdayBase(PharaonicDateTime::calendar()) {}
};

class StripDay : public StripDayBase {
  public:
    StripDay() : StripDayBase(PharaonicDateTime::calendar()) {}
};

class StripHour : public StripHourBase {
  public:
    StripHour() : StripHourBase(PharaonicDateTime::calendar()) {}
};

class StripMinute : public StripMinuteBase {
  public:
    StripMinute() : StripMinuteBase(PharaonicDateTime::calendar()) {}
};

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
