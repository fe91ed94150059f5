#pragma once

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

class StripCentury : public StripCenturyBase {
  public:
    StripCentury() : StripCenturyBase(GregorianDateTime::calendar()) {}
};

class StripDecade : public StripDecadeBase {
  public:
    StripDecade() : StripDecadeBase(GregorianDateTime::calendar()) {}
};

class StripYear : public StripYearBase {
  public:
    StripYear() : StripYearBase(GregorianDateTime::calendar()) {}
};

class StripMonth : public StripMonthBase {
  public:
    StripMonth() : StripMonthBase(GregorianDateTime::calendar()) {}
};

class StripWeek : public StripWeekBase {
  public:
    explicit StripWeek(WeekStart week_start)
        : StripWeekBase(GregorianDateTime::calendar(), week_start) {}
};

class StripWeekday : public StripWeekdayBase {
  public:
    StripWeekday() : StripWeekdayBase(GregorianDateTime::calendar()) {}
};

class StripDay : public StripDayBase {
  public:
    StripDay() : StripDayBase(GregorianDateTime::calendar()) {}
};

class StripHour : public StripHourBase {
  public:
    StripHour() : StripHourBase(GregorianDateTime::calendar()) {}
};

class StripMinute : public StripMinuteBase {
  public:
    StripMinute() : StripMinuteBase(GregorianDateTime::calendar()) {}
};

}  // namespace chronark::gregorian
