/*
 * Configures the generic date formatter for 13 months and answers its hooks through the month-name
 * functions and BosparanianDateTime, so that text and dates share the same month lengths.
 */
#include "calendar/bosparanian/dateformatter.h"

#include "calendar/bosparanian/bosparaniandatetime.h"
#include "calendar/bosparanian/monthnames.h"

namespace chronark {

BosparanianDateFormatter::BosparanianDateFormatter() : GenericDateFormatter(13) {
    set_separators("-", "-");
    set_region_order(0, 1, 2);
    use_abbreviated_name_for_month(true);
    set_defaults(false, "1700", "01", "01");
}

std::string BosparanianDateFormatter::abbreviated_name_of_month(int month) const {
    return bosp_abbreviated_name_of_month(month);
}

int BosparanianDateFormatter::month_of_abbreviated_name(std::string_view text) const {
    return bosp_month_from_abbreviated_name(text);
}

int BosparanianDateFormatter::days_in_month(const BigInt& year, int month) const {
    return BosparanianDateTime::nbr_of_days_in_month(year, month);
}

bool BosparanianDateFormatter::is_bc(const BigInt&) const {
    return false;
}

// Since is_bc never marks a year, the minus sign is all that tells year -5 from year 5;
// format_year therefore keeps it.
bool BosparanianDateFormatter::accept_negative_dates() const {
    return true;
}

std::string BosparanianDateFormatter::format_year(const BigInt& year) const {
    return year.to_string();
}

}  // namespace chronark
