#include "calendar/pharaonic/timetype/timetype.h"

#include "calendar/gregorian/timetype/gregoriantable.h"
#include "calendar/pharaonic/julian2pharaonic.h"
#include "calendar/pharaonic/pharaonicdatetime.h"
#include "calendar/pharaonic/time.h"
#include "calendar/pharaonic/timetype/strips/strips.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"

namespace chronark {
namespace {

// Both the start of the view and its end less one day lie in month 13 of one year. (Month
// 13 at both ends of a view across many years is not such a view: it would get day
// strips at any zoom.)
bool is_five_day_view(const TimePeriod& period) {
    const BigInt last_day = period.end_time().julian_day() - 1;
    if (last_day < PharaonicTime::MIN_JULIAN_DAY()) {
        return false;
    }
    const auto [start_year, start_month, start_day] =
        julian_day_to_pharaonic_ymd(period.start_time().julian_day());
    const auto [end_year, end_month, end_day] = julian_day_to_pharaonic_ymd(last_day);
    return start_month == 13 && end_month == 13 && start_year == end_year;
}

}  // namespace

std::unique_ptr<TimeType> PharaonicTimeType::fresh_instance() const {
    return std::make_unique<PharaonicTimeType>();
}

const DateTimeClass& PharaonicTimeType::date_time_class() const {
    return PharaonicDateTime::calendar();
}

TimeKind PharaonicTimeType::time_kind() const {
    return TimeKind::pharaonic;
}

NavigationTable PharaonicTimeType::get_navigation_functions() const {
    const std::shared_ptr<const TimeType> self(fresh_instance());
    return gregorian_navigation_table<pharaonic::Strips>(
        self, navigation_row(gregorian_navigation_label(tr_noop("Go to &Today"), "Ctrl+T"), self,
                             go_to_today_fn));
}

StripPair PharaonicTimeType::choose_strip(const Metrics& metrics, WeekStart week_start) const {
    const double day_width = metrics.calc_exact_width(
        TimePeriod(PharaonicTime(BigInt(0), 0), PharaonicTime(BigInt(1), 0)));
    return choose_gregorian_strips<pharaonic::Strips>(day_width, week_start,
                                                      is_five_day_view(metrics.time_period()));
}

}  // namespace chronark
