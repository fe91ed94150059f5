/*
 * Plugs the Coptic calendar into the time-type interface: it supplies its own date class and time
 * kind, and reuses the Gregorian menu and strip selection with coptic::Strips as the template
 * argument.
 */
#include "calendar/coptic/timetype/timetype.h"

#include "calendar/coptic/copticdatetime.h"
#include "calendar/coptic/time.h"
#include "calendar/coptic/timetype/strips/strips.h"
#include "calendar/gregorian/timetype/gregoriantable.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"

namespace chronark {

std::unique_ptr<TimeType> CopticTimeType::fresh_instance() const {
    return std::make_unique<CopticTimeType>();
}

const DateTimeClass& CopticTimeType::date_time_class() const {
    return CopticDateTime::calendar();
}

TimeKind CopticTimeType::time_kind() const {
    return TimeKind::coptic;
}

NavigationTable CopticTimeType::get_navigation_functions() const {
    // The table takes a shared pointer, and a fresh instance can serve since the type is
    // stateless.
    const std::shared_ptr<const TimeType> self(fresh_instance());
    return gregorian_navigation_table<coptic::Strips>(
        self, navigation_row(gregorian_navigation_label(tr_noop("Go to &Today"), "Ctrl+T"), self,
                             go_to_today_fn));
}

StripPair CopticTimeType::choose_strip(const Metrics& metrics, WeekStart week_start) const {
    // Measures one day, julian day 0 to 1, since the strips are chosen by its width.
    const double day_width =
        metrics.calc_exact_width(TimePeriod(CopticTime(BigInt(0), 0), CopticTime(BigInt(1), 0)));
    return choose_gregorian_strips<coptic::Strips>(day_width, week_start);
}

}  // namespace chronark
