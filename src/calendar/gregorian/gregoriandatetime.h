#pragma once

#include "calendar/generic/datetime.h"
#include "calendar/timevalue.h"
#include "general/bigint.h"

namespace chronark {

// The broken-down date-time of the proleptic Gregorian calendar. Made from six fields it
// tests the date (ValueError "Invalid gregorian date %s-%s-%s"), not the time of day.
// Its queries (week_number is ISO 8601, days_in_week 7, ...) come through its class
// handle, GregorianDateTime::calendar(), so that a copy held as a plain DateTime (as
// replace returns it) stays Gregorian.
class GregorianDateTime : public DateTime {
  public:
    GregorianDateTime(const BigInt& year, int month, int day, int hour = 0, int minute = 0,
                      int second = 0);

    // The class handle: the hooks and queries of the Gregorian calendar.
    static const DateTimeClass& calendar();

    static GregorianDateTime from_time(const Time& time);
    static GregorianDateTime from_ymd(const BigInt& year, int month, int day);

    // Divisible by 4, and by 400 or not by 100; astronomical years, so 0 and -400 are leap
    // years and -100 is not.
    static bool year_is_leap_year(const BigInt& year);
    static int nbr_of_days_in_month(const BigInt& year, int month);
    static bool is_valid(const BigInt& year, int month, int day);

  private:
    explicit GregorianDateTime(const DateTime& date_time) : DateTime(date_time) {}
};

}  // namespace chronark
