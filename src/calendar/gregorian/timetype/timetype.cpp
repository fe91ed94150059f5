/*
 * Binds the shared navigation and strip templates to the Gregorian classes and supplies the
 * calendar's parsing. Menu rows and strips both draw their strip kinds from one local set of
 * types, so the fit items and the displayed strips stay in step.
 */
#include "calendar/gregorian/timetype/timetype.h"

#include "calendar/gregorian/gregoriandatetime.h"
#include "calendar/gregorian/plaintimetext.h"
#include "calendar/gregorian/timetype/gregoriantable.h"
#include "calendar/gregorian/timetype/strips/strips.h"
#include "calendar/navigation.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"

namespace chronark {
namespace {

struct GregorianStrips {
    using Century = gregorian::StripCentury;
    using Decade = gregorian::StripDecade;
    using Year = gregorian::StripYear;
    using Month = gregorian::StripMonth;
    using Week = gregorian::StripWeek;
    using Weekday = gregorian::StripWeekday;
    using Day = gregorian::StripDay;
    using Hour = gregorian::StripHour;
    using Minute = gregorian::StripMinute;
};

}  // namespace

std::unique_ptr<TimeType> GregorianTimeType::fresh_instance() const {
    return std::make_unique<GregorianTimeType>();
}

Time GregorianTimeType::parse_time(std::string_view text) const {
    // An empty result means the text is not in the plain form, and the general parser then
    // decides.
    if (auto time = parse_plain_gregorian_time(text)) {
        return *std::move(time);
    }
    return TimeType::parse_time(text);
}

const DateTimeClass& GregorianTimeType::date_time_class() const {
    return GregorianDateTime::calendar();
}

TimeKind GregorianTimeType::time_kind() const {
    return TimeKind::gregorian;
}

NavigationTable GregorianTimeType::get_navigation_functions() const {
    // The rows share this separate instance, which they keep alive after the call returns.
    const std::shared_ptr<const TimeType> self(fresh_instance());
    return gregorian_navigation_table<GregorianStrips>(
        self, navigation_row(gregorian_navigation_label(tr_noop("Go to &Today"), "Ctrl+T"), self,
                             go_to_today_fn));
}

StripPair GregorianTimeType::choose_strip(const Metrics& metrics, WeekStart week_start) const {
    // The width of one day at this zoom.
    const double day_width = metrics.calc_exact_width(
        TimePeriod(GregorianTime(BigInt(0), 0), GregorianTime(BigInt(1), 0)));
    // The week start matters only for the week strip: a day 100 pixels wide gives weeks over
    // weekdays, one 30 pixels wide months over days.
    return choose_gregorian_strips<GregorianStrips>(day_width, week_start);
}

}  // namespace chronark
