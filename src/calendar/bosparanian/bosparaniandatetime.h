#pragma once

#include "calendar/generic/datetime.h"
#include "calendar/timevalue.h"
#include "general/bigint.h"

#include <string>

namespace chronark {

// The broken-down date-time of the Bosparanian calendar: 365 days, twelve months of 30
// days named after gods and the five Nameless Days as month 13, no leap years; years
// carry the suffix "BF" and have no BC form. Made from six fields it tests the date
// (ValueError "Invalid bosparanian date %s-%s-%s"), not the time of day. Its queries come
// through its class handle, BosparanianDateTime::calendar().
class BosparanianDateTime : public DateTime {
  public:
    BosparanianDateTime(const BigInt& year, int month, int day, int hour = 0, int minute = 0,
                        int second = 0);

    // The class handle: the hooks and queries of the Bosparanian calendar.
    static const DateTimeClass& calendar();

    static BosparanianDateTime from_time(const Time& time);
    static BosparanianDateTime from_ymd(const BigInt& year, int month, int day);

    static int nbr_of_days_in_month(const BigInt& year, int month);
    static int last_month() { return 13; }

    // The translated name of the month ("Praios", ..., "Nameless Days").
    std::string month_name() const;

  private:
    explicit BosparanianDateTime(const DateTime& date_time) : DateTime(date_time) {}
};

}  // namespace chronark
