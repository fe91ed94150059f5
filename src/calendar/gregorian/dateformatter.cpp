/*
 * Sets up the generic date formatter for the Gregorian calendar and passes its questions about
 * month names and month lengths on to the shared Gregorian functions.
 */
#include "calendar/gregorian/dateformatter.h"

#include "calendar/gregorian/gregoriandatetime.h"
#include "calendar/gregorian/monthnames.h"

namespace chronark {

GregorianDateFormatter::GregorianDateFormatter() : GenericDateFormatter(12) {
    set_separators("-", "-");
    set_region_order(0, 1, 2);
    use_abbreviated_name_for_month(false);
    set_defaults(false, "2000", "01", "01");
}

std::string GregorianDateFormatter::abbreviated_name_of_month(int month) const {
    return gregorian::abbreviated_name_of_month(month);
}

// An unknown name leaves here as a ValueError, not as a special month number.
int GregorianDateFormatter::month_of_abbreviated_name(std::string_view text) const {
    return gregorian::month_of_abbreviated_name(text);
}

int GregorianDateFormatter::days_in_month(const BigInt& year, int month) const {
    return GregorianDateTime::nbr_of_days_in_month(year, month);
}

}  // namespace chronark
