#pragma once

#include "calendar/generic/datetime.h"
#include "calendar/timevalue.h"
#include "general/bigint.h"

namespace chronark {

// The broken-down date-time of the Pharaonic calendar: 365 days in thirteen months,
// twelve of 30 days and a thirteenth of 5, no leap years; three ten-day weeks a month
// and a short week of five days in month 13. Made from six fields it tests the date
// (ValueError "Invalid pharaonic date %s-%s-%s"), not the time of day. Its queries come
// through its class handle, PharaonicDateTime::calendar().
class PharaonicDateTime : public DateTime {
  public:
    PharaonicDateTime(const BigInt& year, int month, int day, int hour = 0, int minute = 0,
                      int second = 0);

    // The class handle: the hooks and queries of the Pharaonic calendar.
    static const DateTimeClass& calendar();

    static PharaonicDateTime from_time(const Time& time);
    static PharaonicDateTime from_ymd(const BigInt& year, int month, int day);

    static int nbr_of_days_in_month(const BigInt& year, int month);

  private:
    explicit PharaonicDateTime(const DateTime& date_time) : DateTime(date_time) {}
};

}  // namespace chronark
