/*
 * Ties the Bosparanian parts together for the time line: its date-time class, its strips, and a
 * Navigate menu built from the Gregorian table. "Now" is a stored value: set_saved_now() fills it
 * and now() falls back to a fixed time when it is absent. Both the dialog and the real-time redraw
 * end in centre_on(), which moves the view to a given now. The width of one day decides which two
 * strips are used.
 */
#include "calendar/bosparanian/timetype/timetype.h"

#include "calendar/bosparanian/bosparaniandatetime.h"
#include "calendar/bosparanian/time.h"
#include "calendar/bosparanian/timetype/strips/strips.h"
#include "calendar/gregorian/timetype/gregoriantable.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"
#include "general/translation.h"

namespace chronark {
namespace {

// The now of a type without a saved now: 1000-01-01 12:00:00.
const Time kDefaultNow = BosparanianTime(BigInt(3029497), 12 * 3600);

void centre_on(const Time& time, const NavigationCallback& navigate) {
    navigate([time](const TimePeriod& period) { return period.center(time); });
}

}  // namespace

std::unique_ptr<TimeType> BosparanianTimeType::fresh_instance() const {
    return std::make_unique<BosparanianTimeType>();
}

const DateTimeClass& BosparanianTimeType::date_time_class() const {
    return BosparanianDateTime::calendar();
}

TimeKind BosparanianTimeType::time_kind() const {
    return TimeKind::bosparanian;
}

NavigationTable BosparanianTimeType::get_navigation_functions() const {
    // The table is given a new instance of this type, not the object itself, and that instance
    // carries no saved now.
    const std::shared_ptr<const TimeType> self(fresh_instance());
    NavigationTable table = gregorian_navigation_table<bosparanian::Strips>(
        self, NavigationRow{gregorian_navigation_label(tr_noop("Open &Now Date Editor"), "Ctrl+T"),
                            open_now_date_editor});
    table.push_back(navigation_separator());
    return table;
}

StripPair BosparanianTimeType::choose_strip(const Metrics& metrics, WeekStart) const {
    using namespace bosparanian;
    // The width one day takes at the current zoom picks the strips. The limits fall from step to
    // step and the first one exceeded wins: a width of 30 fails > 60 but passes > 25 and gives
    // months with days, while exactly 25 goes on to months with weeks. The week start is ignored
    // because StripWeek begins on Wind day.
    const double day = metrics.calc_exact_width(
        TimePeriod(BosparanianTime(BigInt(0), 0), BosparanianTime(BigInt(1), 0)));
    if (day > 20000) {
        return {std::make_unique<StripHour>(), std::make_unique<StripMinute>()};
    }
    if (day > 600) {
        return {std::make_unique<StripDay>(), std::make_unique<StripHour>()};
    }
    if (day > 60) {
        return {std::make_unique<StripMonth>(), std::make_unique<StripWeekday>()};
    }
    if (day > 25) {
        return {std::make_unique<StripMonth>(), std::make_unique<StripDay>()};
    }
    if (day > 10) {
        return {std::make_unique<StripMonth>(), std::make_unique<StripWeek>()};
    }
    if (day > 1.75) {
        return {std::make_unique<StripYear>(), std::make_unique<StripMonth>()};
    }
    if (day > 0.5) {
        return {std::make_unique<StripYear>(), std::make_unique<StripQuarter>()};
    }
    if (day > 0.12) {
        return {std::make_unique<StripDecade>(), std::make_unique<StripYear>()};
    }
    if (day > 0.012) {
        return {std::make_unique<StripCentury>(), std::make_unique<StripDecade>()};
    }
    // The minor label of StripCentury is empty, so using it twice doesn't name a century twice.
    return {std::make_unique<StripCentury>(), std::make_unique<StripCentury>()};
}

void BosparanianTimeType::set_saved_now(const Time& time) {
    saved_now_ = time;
}

Time BosparanianTimeType::now() const {
    return saved_now_.value_or(kDefaultNow);
}

bool BosparanianTimeType::is_special_day(const Time& time) const {
    return time.day_of_week() == 3;
}

void BosparanianTimeType::open_now_date_editor(NavigationHost& host, const TimePeriod&,
                                               const NavigationCallback& navigate) {
    host.open_change_now_date_dialog([navigate](const Time& now) { centre_on(now, navigate); },
                                     tr("Change Now Date"));
}

// now() is read once, here, and copied into the function. A now saved later doesn't reach a
// function already handed out; the caller must ask for a new one.
NavigationFunction BosparanianTimeType::real_time_navigation_function() const {
    const Time saved_now = now();
    return [saved_now](NavigationHost&, const TimePeriod&, const NavigationCallback& navigate) {
        centre_on(saved_now, navigate);
    };
}

}  // namespace chronark
