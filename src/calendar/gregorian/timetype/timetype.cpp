#include "calendar/gregorian/timetype/timetype.h"

#include "calendar/gregorian/gregoriandatetime.h"
#include "calendar/navigation.h"
#include "calendar/timevalue.h"
#include "general/translation.h"

#include <stdexcept>

namespace chronark {

std::unique_ptr<TimeType> GregorianTimeType::fresh_instance() const {
    return std::make_unique<GregorianTimeType>();
}

const DateTimeClass& GregorianTimeType::date_time_class() const {
    return GregorianDateTime::calendar();
}

TimeKind GregorianTimeType::time_kind() const {
    return TimeKind::gregorian;
}

NavigationTable GregorianTimeType::get_navigation_functions() const {
    const std::shared_ptr<const TimeType> self(fresh_instance());
    const auto row = [&self](const char* label, const char* shortcut, NavigationStep step) {
        std::string text = tr(label);
        if (*shortcut != '\0') {
            text += '\t';
            text += shortcut;
        }
        return navigation_row(std::move(text), self, std::move(step));
    };
    return {
        row("Go to &Today", "Ctrl+T", go_to_today_fn),
        row("Go to &Date...", "Ctrl+G", go_to_date_fn),
        navigation_separator(),
        row("Backward", "PgUp", backward_fn),
        row("Forward", "PgDn", forward_fn),
        row("Forward One Wee&k", "Ctrl+K", forward_one_week_fn),
        row("Back One &Week", "Ctrl+W", backward_one_week_fn),
        row("Forward One Mont&h", "Ctrl+H", forward_one_month_fn),
        row("Back One &Month", "Ctrl+M", backward_one_month_fn),
        row("Forward One Yea&r", "Ctrl+R", forward_one_year_fn),
        row("Back One &Year", "Ctrl+Y", backward_one_year_fn),
        navigation_separator(),
        row("Fit Millennium", "", fit_millennium_fn),
        row("Fit Week", "", fit_week_fn),
    };
}

StripPair GregorianTimeType::choose_strip(const Metrics&, WeekStart) const {
    throw std::logic_error("strips pending");
}

}  // namespace chronark
