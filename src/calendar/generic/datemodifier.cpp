/*
 * Moves a year-month-day tuple by one year, month or day for a date field. Each step builds a
 * candidate that may not exist, then passes it through bounded_above or bounded_below, which
 * returns the calendar's limit when the candidate lies beyond it and otherwise lowers the day
 * until the date is valid.
 */
#include "calendar/generic/datemodifier.h"

#include "calendar/generic/datetime.h"
#include "calendar/timetype.h"
#include "calendar/timevalue.h"

namespace chronark {
namespace {

DateTuple date_of(const DateTimeClass& date_time_class, const Time& time) {
    return DateTime::from_time(date_time_class, time).to_date_tuple();
}

}  // namespace

// Both bounds are computed through date_time_class_, so that member must stay declared before
// them: members are initialised in declaration order.
DateModifier::DateModifier(const TimeType& time_type)
    : date_time_class_(&time_type.date_time_class()),
      max_month_(time_type.months_in_year()),
      latest_(date_of(*date_time_class_, time_type.get_max_time().value())),
      earliest_(date_of(*date_time_class_, time_type.get_min_time().value())) {}

DateTuple DateModifier::increment_year(const DateTuple& date) const {
    const auto& [year, month, day] = date;
    // In the Gregorian calendar 2024-02-29 gives the candidate 2025-02-29, which is then lowered
    // to 2025-02-28.
    return bounded_above({year + 1, month, day});
}

DateTuple DateModifier::decrement_year(const DateTuple& date) const {
    const auto& [year, month, day] = date;
    return bounded_below({year - 1, month, day});
}

DateTuple DateModifier::increment_month(const DateTuple& date) const {
    const auto& [year, month, day] = date;
    return bounded_above(month + 1 > max_month_ ? DateTuple{year + 1, 1, day}
                                                : DateTuple{year, month + 1, day});
}

DateTuple DateModifier::decrement_month(const DateTuple& date) const {
    const auto& [year, month, day] = date;
    return bounded_below(month - 1 < 1 ? DateTuple{year - 1, max_month_, day}
                                       : DateTuple{year, month - 1, day});
}

DateTuple DateModifier::increment_day(const DateTuple& date) const {
    const auto& [year, month, day] = date;
    // Testing day + 1 first makes the month's end roll over to day 1 of the next month; lowering
    // would put it back on the same day.
    if (date_time_class_->is_valid(year, month, day + 1)) {
        return bounded_above({year, month, day + 1});
    }
    return bounded_above(month + 1 > max_month_ ? DateTuple{year + 1, 1, 1}
                                                : DateTuple{year, month + 1, 1});
}

DateTuple DateModifier::decrement_day(const DateTuple& date) const {
    const auto& [year, month, day] = date;
    if (day - 1 >= 1) {
        return bounded_below({year, month, day - 1});
    }
    // 31 is a starting point for with_existing_day: a day before the Gregorian 2024-03-01 is first
    // 2024-02-31 and then 2024-02-29.
    return bounded_below(month - 1 < 1 ? DateTuple{year - 1, max_month_, 31}
                                       : DateTuple{year, month - 1, 31});
}

// The bound is tested on the candidate as it stands, before its day is lowered.
DateTuple DateModifier::bounded_above(const DateTuple& candidate) const {
    return candidate > latest_ ? latest_ : with_existing_day(candidate);
}

DateTuple DateModifier::bounded_below(const DateTuple& candidate) const {
    return candidate < earliest_ ? earliest_ : with_existing_day(candidate);
}

// Day 1 exists in every month of every calendar, so the loop ends there at the latest.
DateTuple DateModifier::with_existing_day(DateTuple date) const {
    // The bindings refer into the by-value copy, so lowering the day changes the returned date and
    // not the caller's.
    auto& [year, month, day] = date;
    while (day > 1 && !date_time_class_->is_valid(year, month, day)) {
        --day;
    }
    return date;
}

}  // namespace chronark
