#pragma once

#include "general/bigint.h"

#include <tuple>

namespace chronark {

class DateTimeClass;
class TimeType;

// A date of a date picker: (year, month, day), the year astronomical (0 is 1 BC).
// Tuples compare year first, then month, then day.
using DateTuple = std::tuple<BigInt, int, int>;

// The arrow-key steps of a date field: the year, month or day one up or down, kept within
// the calendar's earliest and latest date and with the day lowered until the date exists.
class DateModifier {
  public:
    // The calendar's date-time class, months per year and bounds come from the time type,
    // which must be one of the julian-day calendars.
    explicit DateModifier(const TimeType& time_type);

    DateTuple increment_year(const DateTuple& date) const;
    DateTuple decrement_year(const DateTuple& date) const;
    DateTuple increment_month(const DateTuple& date) const;
    DateTuple decrement_month(const DateTuple& date) const;
    DateTuple increment_day(const DateTuple& date) const;
    DateTuple decrement_day(const DateTuple& date) const;

    const DateTuple& latest() const { return latest_; }
    const DateTuple& earliest() const { return earliest_; }

  private:
    DateTuple bounded_above(const DateTuple& candidate) const;
    DateTuple bounded_below(const DateTuple& candidate) const;
    DateTuple with_existing_day(DateTuple date) const;

    const DateTimeClass* date_time_class_;
    int max_month_;
    DateTuple latest_;
    DateTuple earliest_;
};

}  // namespace chronark
