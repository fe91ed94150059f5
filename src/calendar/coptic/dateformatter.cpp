/*
 * Sets up the generic date formatter for the Coptic calendar: the constructor fixes the date
 * layout, and the overrides pass month names and lengths on to the Coptic functions.
 */
#include "calendar/coptic/dateformatter.h"

#include "calendar/coptic/copticdatetime.h"
#include "calendar/coptic/monthnames.h"

namespace chronark {

CopticDateFormatter::CopticDateFormatter() : GenericDateFormatter(13) {
    set_separators("-", "-");
    set_region_order(0, 1, 2);
    use_abbreviated_name_for_month(false);
    set_defaults(false, "1700", "01", "01");
}

std::string CopticDateFormatter::abbreviated_name_of_month(int month) const {
    return coptic::abbreviated_name_of_month(month);
}

int CopticDateFormatter::month_of_abbreviated_name(std::string_view text) const {
    return coptic::month_of_abbreviated_name(text);
}

// The year matters only for month 13: 1739 gives 6 days, since 1740 is divisible by 4, and 1740
// gives 5.
int CopticDateFormatter::days_in_month(const BigInt& year, int month) const {
    return CopticDateTime::nbr_of_days_in_month(year, month);
}

}  // namespace chronark
