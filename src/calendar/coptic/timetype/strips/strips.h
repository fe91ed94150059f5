#pragma once

#include "calendar/coptic/copticdatetime.h"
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

class StripCentury : public StripCenturyBase {
  public:
    StripCentury() : StripCenturyBase(CopticDateTime::calendar()) {}
};

class StripDecade : public StripDecadeBase {
  public:
    StripDecade() : StripDecadeBase(CopticDateTime::calendar()) {}
};

class StripYear : public StripYearBase {
  public:
    StripYear() : StripYearBase(CopticDateTime::calendar()) {}
};

class StripMonth : public StripMonthBase {
  public:
    StripMonth() : StripMonthBase(CopticDateTime::calendar()) {}
};

class StripWeek : public StripWeekBase {
  public:
    explicit StripWeek(WeekStart week_start)
        : StripWeekBase(CopticDateTime::calendar(), week_start) {}
};

class StripWeekday : public StripWeekdayBase {
  public:
    StripWeekday() : StripWeekdayBase(CopticDateTime::calendar()) {}
};

class StripDay : public StripDayBase {
  public:
    StripDay() : StripDayBase(CopticDateTime::calendar()) {}
};

class StripHour : public StripHourBase {
  public:
    StripHour() : StripHourBase(CopticDateTime::calendar()) {}
};

class StripMinute : public StripMinuteBase {
  public:
    StripMinute() : StripMinuteBase(CopticDateTime::calendar()) {}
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

}  // namespace chronark::coptic
