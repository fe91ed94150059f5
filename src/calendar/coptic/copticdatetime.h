#pragma once

#include "calendar/generic/datetime.h"
#include "calendar/timevalue.h"
#include "general/bigint.h"

namespace chronark {

// The broken-down date-time of the Coptic calendar: thirteen months, twelve of 30 days
// and a thirteenth of 5 days, 6 in the years before a year divisible by 4. Made from six
// fields it tests the date (ValueError "Invalid coptic date %s-%s-%s"), not the time of
// day. Its queries come through its class handle, CopticDateTime::calendar().
class CopticDateTime : public DateTime {
  public:
    CopticDateTime(const BigInt& year, int month, int day, int hour = 0, int minute = 0,
                   int second = 0);

    // The class handle: the hooks and queries of the Coptic calendar.
    static const DateTimeClass& calendar();

    static CopticDateTime from_time(const Time& time);
    static CopticDateTime from_ymd(const BigInt& year, int month, int day);

    // (year + 1) mod 4 is 0, for every year: ..., -5, -1, 3, 7, ...
    static bool year_is_leap_year(const BigInt& year);
    static int nbr_of_days_in_month(const BigInt& year, int month);

  private:
    explicit CopticDateTime(const DateTime& date_time) : DateTime(date_time) {}
};

}  // namespace chronark
