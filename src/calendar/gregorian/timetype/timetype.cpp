#include "calendar/gregorian/timetype/timetype.h"

#include "calendar/gregorian/gregoriandatetime.h"
#include "calendar/gregorian/timetype/strips/strips.h"
#include "calendar/navigation.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"
#include "general/translation.h"

namespace chronark {
namespace {

template <class Kind>
std::unique_ptr<Strip> fitted() {
    return std::make_unique<Kind>();
}

}  // namespace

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
        row("Fit Century", "", create_strip_fitter(fitted<gregorian::StripCentury>)),
        row("Fit Decade", "", create_strip_fitter(fitted<gregorian::StripDecade>)),
        row("Fit Year", "", create_strip_fitter(fitted<gregorian::StripYear>)),
        row("Fit Month", "", create_strip_fitter(fitted<gregorian::StripMonth>)),
        row("Fit Week", "", fit_week_fn),
        row("Fit Day", "", create_strip_fitter(fitted<gregorian::StripDay>)),
    };
}

StripPair GregorianTimeType::choose_strip(const Metrics& metrics, WeekStart week_start) const {
    using namespace gregorian;
    // The width of one day at this zoom; each row needs strictly more.
    const double day = metrics.calc_exact_width(
        TimePeriod(GregorianTime(BigInt(0), 0), GregorianTime(BigInt(1), 0)));
    if (day > 20000) {
        return {std::make_unique<StripHour>(), std::make_unique<StripMinute>()};
    }
    if (day > 600) {
        return {std::make_unique<StripDay>(), std::make_unique<StripHour>()};
    }
    if (day > 45) {
        return {std::make_unique<StripWeek>(week_start), std::make_unique<StripWeekday>()};
    }
    if (day > 25) {
        return {std::make_unique<StripMonth>(), std::make_unique<StripDay>()};
    }
    if (day > 1.5) {
        return {std::make_unique<StripYear>(), std::make_unique<StripMonth>()};
    }
    if (day > 0.12) {
        return {std::make_unique<StripDecade>(), std::make_unique<StripYear>()};
    }
    if (day > 0.012) {
        return {std::make_unique<StripCentury>(), std::make_unique<StripDecade>()};
    }
    return {std::make_unique<StripCentury>(), std::make_unique<StripCentury>()};
}

}  // namespace chronark
