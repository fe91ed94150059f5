#pragma once

#include "calendar/generic/dateformatter.h"

namespace chronark {

// The date-text formatter of the Gregorian calendar: 12 months named "Jan" to "Dec"
// (translated), separators "-" and "-", order year-month-day, numeric months, no default
// values (defaults "2000", "01", "01") until the settings say otherwise.
class GregorianDateFormatter : public GenericDateFormatter {
  public:
    GregorianDateFormatter();

    std::string abbreviated_name_of_month(int month) const override;
    int month_of_abbreviated_name(std::string_view text) const override;
    int days_in_month(const BigInt& year, int month) const override;
};

}  // namespace chronark
