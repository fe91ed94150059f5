/*
 * Supplies the behaviour a calendar inherits unless it overrides it: text of times and periods,
 * bounds, the current time, duplicate steps and duration units. Much of it rests on two hooks,
 * date_time_class() and time_kind(), whose base versions throw, so a calendar that leaves them out
 * must replace the defaults that call them. A time becomes text by being broken down into a
 * DateTime, and parse_time takes the reverse path. Nothing here stores state in the instance.
 */
#include "calendar/timetype.h"

#include "calendar/clock.h"
#include "calendar/generic/datetime.h"
#include "calendar/gregorian/gregorian2julian.h"
#include "calendar/gregorian/timetype/durationformatter.h"
#include "calendar/navigation.h"
#include "calendar/timetext.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "general/errors.h"
#include "general/translation.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace chronark {
namespace {

// The lowest year the toolkit's calendar control is asked to show.
constexpr int kLowestToolkitYear = -4712;

// Pads to at least two characters, so 7 gives "07" while 12 stays as it is.
std::string two_digits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string date_label(const DateTime& date_time) {
    return fill("%s %s %s", {std::to_string(date_time.day()), date_time.abbreviated_month_name(),
                             date_time.year().to_string()});
}

std::string time_label(const DateTime& date_time) {
    return fill("%s:%s", {two_digits(date_time.hour()), two_digits(date_time.minute())});
}

// The date as the toolkit takes it, the year raised to at least `lowest_year`; nothing for
// a year beyond any toolkit date.
std::optional<ToolkitDate> toolkit_date(const DateTime& date_time, const BigInt& lowest_year) {
    // Raising the year comes before the range check, so a year far below the int range still
    // yields a date. Day and month are kept: with a lowest year of -4712, 3 March -5000 becomes 3
    // March -4712.
    const BigInt year = std::max(date_time.year(), lowest_year);
    if (year > BigInt(std::numeric_limits<int>::max()) ||
        year < BigInt(std::numeric_limits<int>::min())) {
        return std::nullopt;
    }
    // The range check above guarantees that the cast to int loses nothing. The month drops by one,
    // so March goes out as 2.
    return ToolkitDate{date_time.day(), date_time.month() - 1, static_cast<int>(year.to_int64())};
}

std::optional<ToolkitDate> toolkit_bound(const TimeType& type, const std::optional<Time>& bound,
                                         const ToolkitDateTest& representable) {
    if (!bound) {
        return std::nullopt;
    }
    const DateTime date_time = DateTime::from_time(type.date_time_class(), *bound);
    const std::optional<ToolkitDate> date = toolkit_date(date_time, BigInt(kLowestToolkitYear));
    // The test sees the date with its year already raised, not the calendar's own bound.
    if (date && representable(*date)) {
        return date;
    }
    // The sign is read from the unraised year, so a bound that was lifted to -4712 still reaches
    // this fallback. The replacement date is returned without asking representable again.
    if (date_time.year() < BigInt(0)) {
        const Time day_zero = Time::from_julian_day(type.time_kind(), BigInt(0), 0);
        return toolkit_date(DateTime::from_time(type.date_time_class(), day_zero),
                            BigInt(std::numeric_limits<int>::min()));
    }
    return std::nullopt;
}

}  // namespace

const DateTimeClass& TimeType::date_time_class() const {
    throw std::logic_error("The time type " + name() + " has no date-time class");
}

TimeKind TimeType::time_kind() const {
    throw std::logic_error("The time type " + name() + " has no julian-day time class");
}

int TimeType::months_in_year() const {
    return date_time_class().months_in_year();
}

// Separators carry no function to run and are passed over. A table without a function row gives a
// default-constructed NavigationFunction.
NavigationFunction TimeType::real_time_navigation_function() const {
    for (const NavigationRow& row : get_navigation_functions()) {
        if (!row.is_separator()) {
            return row.function;
        }
    }
    return {};
}

std::string TimeType::time_string(const Time& time) const {
    std::string text;
    append_time_string(time, text);
    return text;
}

// The names are bound by position, so their order must match that of to_tuple().
void TimeType::append_time_string(const Time& time, std::string& text) const {
    const auto [year, month, day, hour, minute, second] =
        DateTime::from_time(date_time_class(), time).to_tuple();
    append_time_text({year, month, day, hour, minute, second}, text);
}

// Works in two stages: splitting the text into fields, then checking them against the calendar.
// Errors of the first stage pass through unchanged because it stands outside the try block. A
// Gregorian "2024-02-30 00:00:00" splits well but names no day, and that ValueError is replaced by
// one quoting the whole text.
Time TimeType::parse_time(std::string_view text) const {
    const TimeTextFields fields = parse_time_text(text);
    try {
        return DateTime::checked(date_time_class(), fields.year, fields.month, fields.day,
                                 fields.hour, fields.minute, fields.second)
            .to_time();
    } catch (const ValueError&) {
        throw ValueError(invalid_time_text_message(text));
    }
}

int TimeType::days_in_week(const Time& time) const {
    return DateTime::from_time(date_time_class(), time).days_in_week();
}

std::string TimeType::format_period(const TimePeriod& period) const {
    const DateTime start = DateTime::from_time(date_time_class(), period.start_time());
    if (period.is_period()) {
        const DateTime end = DateTime::from_time(date_time_class(), period.end_time());
        // Decided once for the whole period, so both labels show the clock time or neither does.
        const bool with_time = period.has_nonzero_time();
        const auto label = [with_time](const DateTime& date_time) {
            return with_time ? date_label(date_time) + " " + time_label(date_time)
                             : date_label(date_time);
        };
        return fill("%s to %s", {label(start), label(end)});
    }
    // The test is on seconds of the day while the label stops at minutes, so an instant 30 seconds
    // after midnight is shown with "00:00".
    if (period.start_time().seconds() != 0) {
        return date_label(start) + " " + time_label(start);
    }
    return date_label(start);
}

// The sign is dropped first, so a delta and its negation read the same. The formatter takes whole
// days and the seconds left over: 93784 seconds become 1 day and 7384 seconds, which is 2 hours, 3
// minutes and 4 seconds.
std::string TimeType::format_delta(const Delta& delta) const {
    const BigInt seconds = abs(delta.seconds());
    const BigInt day(SECONDS_IN_DAY);
    return DurationFormatter({floor_div(seconds, day), floor_mod(seconds, day)})
        .format({&YEARS(), &DAYS(), &HOURS(), &MINUTES(), &SECONDS()});
}

std::optional<Time> TimeType::get_min_time() const {
    return Time::min(time_kind());
}

std::optional<Time> TimeType::get_max_time() const {
    return Time::max(time_kind());
}

// Goes through the virtual get_min_time(), so an override that returns nothing also yields no
// toolkit date.
std::optional<ToolkitDate> TimeType::get_min_wx_time(const ToolkitDateTest& representable) const {
    return toolkit_bound(*this, get_min_time(), representable);
}

std::optional<ToolkitDate> TimeType::get_max_wx_time(const ToolkitDateTest& representable) const {
    return toolkit_bound(*this, get_max_time(), representable);
}

// Since now() is virtual, a calendar that overrides it also moves this period.
TimePeriod TimeType::get_default_time_period() const {
    return time_period_center(now(), Delta::from_days(time_kind(), BigInt(30)));
}

// Ignores the time, in keeping with supports_saved_now() being false; a calendar that keeps a
// saved now has to override both.
void TimeType::set_saved_now(const Time&) {}

// The wall clock is read as a Gregorian date and reduced to a julian day and seconds, a form the
// julian-day calendars share. time_kind() then decides which calendar's time is built from it.
Time TimeType::now() const {
    const auto [julian_day, seconds] =
        gregorian_datetime_to_julian_day_and_seconds(wall_clock_now());
    return Time::from_julian_day(time_kind(), julian_day, seconds);
}

// The 60 seconds and the wording of the message state the same limit and have to change together.
std::pair<Delta, std::string> TimeType::get_min_zoom_delta() const {
    return {Delta::from_seconds(time_kind(), BigInt(60)), tr("Can't zoom deeper than 1 minute")};
}

std::vector<DuplicateStep> TimeType::get_duplicate_functions() const {
    // The returned functions may outlive this object, so they work on a fresh instance that they
    // own jointly.
    const std::shared_ptr<const TimeType> self(fresh_instance());
    const auto step = [&self](auto move) -> DuplicateFunction {
        // Copies the shared pointer into the function; the outer lambda holds it by reference,
        // which would dangle once this method returns.
        return [self, move](const TimePeriod& period, std::int64_t count) {
            return move(*self, period, count);
        };
    };
    return {{tr("Day"), step(move_period_num_days)},
            {tr("Week"), step(move_period_num_weeks)},
            {tr("Month"), step(move_period_num_months)},
            {tr("Year"), step(move_period_num_years)}};
}

bool TimeType::is_special_day(const Time&) const {
    return false;
}

std::vector<std::string> TimeType::get_duration_types() const {
    return {DURATION_TYPE_HOURS(), DURATION_TYPE_WORKDAYS(), DURATION_TYPE_DAYS(),
            DURATION_TYPE_MINUTES(), DURATION_TYPE_SECONDS()};
}

// Labels are matched by their translated text, so the caller must pass one obtained from the
// DURATION_TYPE functions. The "Divide by" labels are not handled here and end in the ValueError.
std::int64_t TimeType::get_duration_divisor(std::string_view label, int workday_length) const {
    if (label == DURATION_TYPE_SECONDS()) {
        return 1;
    }
    if (label == DURATION_TYPE_MINUTES()) {
        return 60;
    }
    if (label == DURATION_TYPE_HOURS()) {
        return 3600;
    }
    if (label == DURATION_TYPE_DAYS()) {
        return 86400;
    }
    if (label == DURATION_TYPE_WORKDAYS()) {
        // A zero or negative length is refused because the result serves as a divisor.
        if (workday_length <= 0) {
            throw ValueError(tr("A work day must be longer than 0 hours."));
        }
        // Multiplies in 64 bits so that a large length cannot overflow int; 8 hours give 28800.
        return std::int64_t{3600} * workday_length;
    }
    throw ValueError(fill("Unknown duration type %s", {label}));
}

// typeid looks at the dynamic type here because TimeType is polymorphic. State added by a
// calendar, such as a saved now, plays no part.
bool operator==(const TimeType& a, const TimeType& b) {
    return typeid(a) == typeid(b);
}

// The function-local static delays tr() until the first call, so the translation must be set up by
// then. The text stays fixed afterwards, even if the language changes, and callers may hold on to
// the reference.
#define CHRONARK_TRANSLATED_ONCE(NAME, TEXT)      \
    const std::string& TimeType::NAME() {         \
        static const std::string text = tr(TEXT); \
        return text;                              \
    }

CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_HOURS, tr_noop("Hours"))
CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_WORKDAYS, tr_noop("Workdays"))
CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_DAYS, tr_noop("Days"))
CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_MINUTES, tr_noop("Minutes"))
CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_SECONDS, tr_noop("Seconds"))
CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_1, tr_noop("Divide by 1"))
CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_2, tr_noop("Divide by 10"))
CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_3, tr_noop("Divide by 100"))
CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_4, tr_noop("Divide by 1000"))
CHRONARK_TRANSLATED_ONCE(DURATION_TYPE_5, tr_noop("Divide by 10000"))

#undef CHRONARK_TRANSLATED_ONCE

}  // namespace chronark
