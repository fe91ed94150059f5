#pragma once

#include "calendar/generic/dateformatter.h"

namespace chronark {

// The date-text formatter of the Bosparanian calendar: 13 months written as their
// translated abbreviations ("PRA" to "NL"; an unknown name reads as month 13), years in
// plain decimal with a leading minus before year 0 and never BC, separators "-" and "-",
// order year-month-day, no default values (defaults "1700", "01", "01") until the
// settings say otherwise.
class BosparanianDateFormatter : public GenericDateFormatter {
  public:
    BosparanianDateFormatter();

    std::string abbreviated_name_of_month(int month) const override;
    int month_of_abbreviated_name(std::string_view text) const override;
    int days_in_month(const BigInt& year, int month) const override;

  protected:
    bool is_bc(const BigInt& year) const override;
    bool accept_negative_dates() const override;
    std::string format_year(const BigInt& year) const override;
};

}  // namespace chronark
