#pragma once

#include "calendar/generic/dateformatter.h"

namespace chronark {

// The date-text formatter of the Coptic calendar: 13 months named by the Coptic month table
// (translated), separators "-" and "-", order year-month-day, numeric months, no default
// values (defaults "1700", "01", "01") until the settings say otherwise.
class CopticDateFormatter : public GenericDateFormatter {
  public:
    CopticDateFormatter();

    std::string abbreviated_name_of_month(int month) const override;
    int month_of_abbreviated_name(std::string_view text) const override;
    int days_in_month(const BigInt& year, int month) const override;
};

}  // namespace chronark
