/*
 * Fits the generic date formatter to the thirteen-month calendar. The constructor sets the layout
 * and the defaults; the three overrides only forward, so month names and month lengths come from
 * the same functions that the calendar class uses.
 */
#include "calendar/pharaonic/dateformatter.h"

#include "calendar/pharaonic/monthnames.h"
#include "calendar/pharaonic/pharaonicdatetime.h"

namespace chronark {

PharaonicDateFormatter::PharaonicDateFormatter() : GenericDateFormatter(13) {
    set_separators("-", "-");
    set_region_order(0, 1, 2);
    use_abbreviated_name_for_month(false);
    set_defaults(false, "1700", "01", "01");
}

std::string PharaonicDateFormatter::abbreviated_name_of_month(int month) const {
    return pharaonic::abbreviated_name_of_month(month);
}

int PharaonicDateFormatter::month_of_abbreviated_name(std::string_view text) const {
    return pharaonic::month_of_abbreviated_name(text);
}

int PharaonicDateFormatter::days_in_month(const BigInt& year, int month) const {
    return PharaonicDateTime::nbr_of_days_in_month(year, month);
}

}  // namespace chronark
