/*
 * Turns Navigate-menu choices into steps that the canvas callback applies to a period. Centring
 * and moves by a fixed length act on the period passed to the step, while the fit items and paging
 * by whole years or months rebuild the result from the period captured when the item was chosen.
 * Calendar arithmetic goes through DateTime, so the same code serves calendars with other month
 * and year lengths. The duplicate-event helpers use no callback: they return the moved period, or
 * nothing when a ValueError arises.
 */
#include "calendar/navigation.h"

#include "calendar/generic/datetime.h"
#include "calendar/strip.h"
#include "calendar/timetype.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "general/errors.h"
#include "general/translation.h"

#include <algorithm>
#include <utility>

namespace chronark {
namespace {

using SharedTimeType = std::shared_ptr<const TimeType>;

// Steps may run after the caller's reference has gone, so they hold this instance instead. Shared
// ownership also keeps the lambdas copyable, which std::function requires.
SharedTimeType own_instance(const TimeType& time_type) {
    return SharedTimeType(time_type.fresh_instance());
}

DateTime date_time_of(const TimeType& time_type, const Time& time) {
    return DateTime::from_time(time_type.date_time_class(), time);
}

// Year and month change in one call, so no intermediate date with only one of them changed has to
// exist. The day is kept, which is why a move from 31 January to February fails.
DateTime with_year_and_month(const DateTime& date_time, const BigInt& year, int month) {
    DateTimeChanges changes;
    changes.year = year;
    changes.month = month;
    return date_time.replace(changes);
}

DateTime with_year(const DateTime& date_time, const BigInt& year) {
    return with_year_and_month(date_time, year, date_time.month());
}

Delta days(const TimeType& time_type, const BigInt& count) {
    return Delta::from_days(time_type.time_kind(), count);
}

// Moves the displayed period by a number of days fixed when the item was chosen.
void move_by_days(const TimeType& time_type, const NavigationCallback& navigate,
                  const BigInt& count) {
    // The distance is worked out before the callback is called and captured by value, so the step
    // needs neither the time type nor the period from the menu choice.
    const Delta delta = days(time_type, count);
    navigate([delta](const TimePeriod& period) { return period.move_delta(delta); });
}

// The sign of the direction alone picks the error. The function must not return, because
// paged_period reads its result right after the catch block.
[[noreturn]] void throw_out_of_range(int direction) {
    if (direction < 0) {
        throw TimeOutOfRangeLeftError();
    }
    throw TimeOutOfRangeRightError();
}

// Both ends of the period rebuilt by `move`, refused beyond the calendar's bounds and
// where a moved date does not exist.
template <class Move>
TimePeriod paged_period(const TimeType& time_type, const TimePeriod& period, int direction,
                        Move move) {
    // The optional lets the period be built inside the try block and read after it. A ValueError
    // from either end is reported as running out of range in the direction of travel.
    std::optional<TimePeriod> paged;
    try {
        paged.emplace(move(date_time_of(time_type, period.start_time())).to_time(),
                      move(date_time_of(time_type, period.end_time())).to_time());
    } catch (const ValueError&) {
        throw_out_of_range(direction);
    }
    // A missing bound leaves that side unlimited. An end exactly on a bound is still accepted,
    // since only times strictly beyond it are refused.
    const std::optional<Time> max = time_type.get_max_time();
    const std::optional<Time> min = time_type.get_min_time();
    if ((max && paged->end_time() > *max) || (min && paged->start_time() < *min)) {
        throw_out_of_range(direction);
    }
    return *paged;
}

// Consecutive months get consecutive numbers, even across a new year: with twelve months, December
// 2023 is 24288 and January 2024 is 24289. months_to_year_and_month reverses this count.
BigInt month_count(const DateTime& date_time) {
    return date_time.year() * BigInt(date_time.months_in_year()) + BigInt(date_time.month());
}

void page(const TimeType& time_type, const TimePeriod& current, const NavigationCallback& navigate,
          int direction) {
    // Years are tested first because a period of whole years can also be one of whole months.
    // Paging by dates keeps the ends on year or month starts, which a fixed number of days would
    // not do.
    if (whole_number_of_years(time_type, current)) {
        move_page_years(time_type, current, navigate, direction);
    } else if (whole_number_of_months(time_type, current)) {
        move_page_months(time_type, current, navigate, direction);
    } else {
        // Other periods move by their own length, so a view of ten days pages by ten days and the
        // new view begins or ends where the old one ended or began.
        const Delta delta = current.delta() * Number(direction);
        navigate([delta](const TimePeriod& period) { return period.move_delta(delta); });
    }
}

// The number of days of the year.
BigInt year_length(const TimeType& time_type, const BigInt& year) {
    return BigInt(time_type.date_time_class().days_in_year(year));
}

// The moved period, or nothing when it cannot be built.
template <class Move>
std::optional<TimePeriod> moved_or_nothing(const TimePeriod& period, Move move) {
    // Both moves and the building of the period are inside the try block, so a failure at either
    // end gives nothing rather than a half-moved period. Other kinds of exception pass through.
    try {
        return TimePeriod(move(period.start_time()), move(period.end_time()));
    } catch (const ValueError&) {
        return std::nullopt;
    }
}

}  // namespace

// The row owns both the time type and the step. The pointer must not be null, as it is
// dereferenced when the row is chosen.
NavigationRow navigation_row(std::string label, std::shared_ptr<const TimeType> time_type,
                             NavigationStep step) {
    return {std::move(label),
            [time_type = std::move(time_type), step = std::move(step)](
                NavigationHost& host, const TimePeriod& current,
                const NavigationCallback& navigate) { step(*time_type, host, current, navigate); }};
}

// The callback is empty, so code that runs rows must recognise the separator and not call it.
NavigationRow navigation_separator() {
    return {kNavigationSeparatorLabel, {}};
}

void go_to_today_fn(const TimeType& time_type, NavigationHost&, const TimePeriod&,
                    const NavigationCallback& navigate) {
    // The current time is read when the item is chosen, not when the step runs.
    const Time now = time_type.now();
    navigate([now](const TimePeriod& period) { return period.center(now); });
}

void go_to_date_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                   const NavigationCallback& navigate) {
    const SharedTimeType fresh = own_instance(time_type);
    host.open_time_editor_dialog(
        *fresh, current.mean_time(),
        [navigate](const Time& time) {
            // The dialog's callback holds its own copy of navigate, and the inner step its own
            // copy of the entered time, so neither depends on this function's locals.
            navigate([time](const TimePeriod& period) { return period.center(time); });
        },
        tr("Go to Date"));
}

// The direction is -1 or 1 throughout paging: it multiplies the shift, and its sign chooses the
// error.
void backward_fn(const TimeType& time_type, NavigationHost&, const TimePeriod& current,
                 const NavigationCallback& navigate) {
    page(time_type, current, navigate, -1);
}

void forward_fn(const TimeType& time_type, NavigationHost&, const TimePeriod& current,
                const NavigationCallback& navigate) {
    page(time_type, current, navigate, 1);
}

void forward_one_week_fn(const TimeType& time_type, NavigationHost&, const TimePeriod& current,
                         const NavigationCallback& navigate) {
    move_by_days(time_type, navigate, BigInt(time_type.days_in_week(current.start_time())));
}

void backward_one_week_fn(const TimeType& time_type, NavigationHost&, const TimePeriod& current,
                          const NavigationCallback& navigate) {
    move_by_days(time_type, navigate, -BigInt(time_type.days_in_week(current.start_time())));
}

void forward_one_month_fn(const TimeType& time_type, NavigationHost&, const TimePeriod& current,
                          const NavigationCallback& navigate) {
    navigate_month_step(time_type, current, navigate, 1);
}

void backward_one_month_fn(const TimeType& time_type, NavigationHost&, const TimePeriod& current,
                           const NavigationCallback& navigate) {
    navigate_month_step(time_type, current, navigate, -1);
}

void forward_one_year_fn(const TimeType& time_type, NavigationHost&, const TimePeriod& current,
                         const NavigationCallback& navigate) {
    const BigInt year = date_time_of(time_type, current.start_time()).year();
    // The year holding the start sets the distance: from 1 January 2024 in the Gregorian calendar,
    // 366 days lead to 1 January 2025.
    move_by_days(time_type, navigate, year_length(time_type, year));
}

void backward_one_year_fn(const TimeType& time_type, NavigationHost&, const TimePeriod& current,
                          const NavigationCallback& navigate) {
    const BigInt year = date_time_of(time_type, current.start_time()).year();
    // Going back crosses the previous year, so its length counts: from 1 January 2025, the 366
    // days of 2024 lead to 1 January 2024.
    move_by_days(time_type, navigate, -year_length(time_type, year - BigInt(1)));
}

void fit_week_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                 const NavigationCallback& navigate) {
    // The setting is read now, as the host reference is not kept in the step.
    const bool monday = host.week_starts_on_monday();
    navigate([self = own_instance(time_type), current, monday](const TimePeriod&) {
        const Time mean = current.mean_time();
        const DateTime date_time = date_time_of(*self, mean);
        // Rebuilding the date from year, month and day drops the time of day, so the week starts
        // at midnight.
        const Time day = DateTime::from_ymd(self->date_time_class(), date_time.year(),
                                            date_time.month(), date_time.day())
                             .to_time();
        const int length = self->days_in_week(mean);
        const int day_of_week = mean.day_of_week();
        // Weekdays count from 0 for Monday. A Wednesday (2) goes back 2 days to Monday or 3 to
        // Sunday; the remainder makes a Sunday (6) go back 0 days instead of 7.
        const int back = monday ? day_of_week : (day_of_week + 1) % length;
        const Time start = day - days(*self, BigInt(back));
        return TimePeriod(start, start + days(*self, BigInt(length)));
    });
}

void fit_millennium_fn(const TimeType& time_type, NavigationHost&, const TimePeriod& current,
                       const NavigationCallback& navigate) {
    navigate([self = own_instance(time_type), current](const TimePeriod&) {
        const BigInt year = date_time_of(*self, current.mean_time()).year();
        const BigInt max_year = get_millenium_max_year(*self);
        // The upper limit is applied first so that the end, 1000 years later, still falls within
        // the calendar. Otherwise the year is rounded down, 2024 to 2000 and -1 to -1000, and then
        // raised to the earliest usable year if needed.
        const BigInt first_year = year > max_year
                                      ? max_year
                                      : std::max(floor_div(year, BigInt(1000)) * BigInt(1000),
                                                 get_min_year_containing_jan_1(*self));
        const DateTimeClass& calendar = self->date_time_class();
        return TimePeriod(DateTime::from_ymd(calendar, first_year, 1, 1).to_time(),
                          DateTime::from_ymd(calendar, first_year + BigInt(1000), 1, 1).to_time());
    });
}

// The strip is made inside the step, so each run gets a new one and the factory must stay
// callable. The time type is ignored because the strip brings its own calendar. A month strip with
// its middle on 15 May shows 1 May to 1 June.
NavigationStep create_strip_fitter(StripFactory make_strip) {
    return [make_strip = std::move(make_strip)](const TimeType&, NavigationHost&,
                                                const TimePeriod& current,
                                                const NavigationCallback& navigate) {
        navigate([make_strip, current](const TimePeriod&) {
            const std::unique_ptr<Strip> strip = make_strip();
            const Time start = strip->start(current.mean_time());
            return TimePeriod(start, strip->increment(start));
        });
    };
}

void move_page_years(const TimeType& time_type, const TimePeriod& current,
                     const NavigationCallback& navigate, int direction) {
    navigate([self = own_instance(time_type), current, direction](const TimePeriod&) {
        // Both ends move by the number of years shown: 2020 to 2022 pages forward to 2022 to 2024,
        // whatever leap days lie between.
        const BigInt shift = BigInt(direction) * calculate_year_diff(*self, current);
        return paged_period(*self, current, direction, [&](const DateTime& date_time) {
            return with_year(date_time, date_time.year() + shift);
        });
    });
}

void move_page_months(const TimeType& time_type, const TimePeriod& current,
                      const NavigationCallback& navigate, int direction) {
    navigate([self = own_instance(time_type), current, direction](const TimePeriod&) {
        // The shift is counted in months, not days: 1 February to 1 April pages forward to 1 April
        // to 1 June, although the two spans differ in days.
        const BigInt shift =
            BigInt(direction) * (month_count(date_time_of(*self, current.end_time())) -
                                 month_count(date_time_of(*self, current.start_time())));
        return paged_period(*self, current, direction, [&](const DateTime& date_time) {
            const auto [year, month] =
                months_to_year_and_month(*self, month_count(date_time) + shift);
            return with_year_and_month(date_time, year, month);
        });
    });
}

// Forward crosses the month holding the start, backward the one before it. A direction of 0 would
// count as backward.
void navigate_month_step(const TimeType& time_type, const TimePeriod& current,
                         const NavigationCallback& navigate, int direction) {
    const DateTime start = date_time_of(time_type, current.start_time());
    const DateTimeClass& calendar = time_type.date_time_class();
    if (direction > 0) {
        move_by_days(time_type, navigate,
                     BigInt(calendar.nbr_of_days_in_month(start.year(), start.month())));
        return;
    }
    const bool first_month = start.month() == 1;
    // Before the first month comes the last month of the previous year, so January 2024 steps back
    // by the length of December 2023.
    const BigInt year = first_month ? start.year() - BigInt(1) : start.year();
    const int month = first_month ? calendar.months_in_year() : start.month() - 1;
    move_by_days(time_type, navigate, -BigInt(calendar.nbr_of_days_in_month(year, month)));
}

BigInt calculate_year_diff(const TimeType& time_type, const TimePeriod& period) {
    return date_time_of(time_type, period.end_time()).year() -
           date_time_of(time_type, period.start_time()).year();
}

std::pair<BigInt, int> months_to_year_and_month(const TimeType& time_type, const BigInt& months) {
    const BigInt months_in_year(time_type.months_in_year());
    BigInt year = floor_div(months, months_in_year);
    int month = static_cast<int>((months - year * months_in_year).to_int64());
    // Months count from 1, so a remainder of 0 stands for the last month of the year before: 24288
    // with twelve months divides to 2024 and becomes month 12 of 2023. Floor division keeps the
    // remainder from going negative for early years.
    if (month == 0) {
        year -= BigInt(1);
        month = time_type.months_in_year();
    }
    return {year, month};
}

bool whole_number_of_years(const TimeType& time_type, const TimePeriod& period) {
    const DateTime start = date_time_of(time_type, period.start_time());
    const DateTime end = date_time_of(time_type, period.end_time());
    // Requiring a later end year shuts out empty periods, so paging by years has a shift of at
    // least one.
    return start.is_first_day_in_year() && end.is_first_day_in_year() && end.year() > start.year();
}

bool whole_number_of_months(const TimeType& time_type, const TimePeriod& period) {
    const DateTime start = date_time_of(time_type, period.start_time());
    const DateTime end = date_time_of(time_type, period.end_time());
    return start.is_first_of_month() && end.is_first_of_month() &&
           month_count(end) > month_count(start);
}

BigInt get_millenium_max_year(const TimeType& time_type) {
    // Needs a calendar with a latest time, as the optional is read without a test. A millennium
    // starting in this year ends on 1 January of the latest year.
    return date_time_of(time_type, *time_type.get_max_time()).year() - BigInt(1000);
}

BigInt get_min_year_containing_jan_1(const TimeType& time_type) {
    // Needs a calendar with an earliest time. That time may fall after 1 January of its own year,
    // so the following year is taken.
    return date_time_of(time_type, *time_type.get_min_time()).year() + BigInt(1);
}

std::optional<TimePeriod> move_period_num_days(const TimeType& time_type, const TimePeriod& period,
                                               std::int64_t count) {
    const Delta delta = days(time_type, BigInt(count));
    return moved_or_nothing(period, [&](const Time& time) { return time + delta; });
}

std::optional<TimePeriod> move_period_num_weeks(const TimeType& time_type, const TimePeriod& period,
                                                std::int64_t count) {
    // A week is seven days here for every calendar, so a count of -2 moves back 14 days.
    const Delta delta = days(time_type, BigInt(7) * BigInt(count));
    return moved_or_nothing(period, [&](const Time& time) { return time + delta; });
}

std::optional<TimePeriod> move_period_num_months(const TimeType& time_type,
                                                 const TimePeriod& period, std::int64_t count) {
    const BigInt months_in_year(time_type.months_in_year());
    return moved_or_nothing(period, [&](const Time& time) {
        const DateTime date_time = date_time_of(time_type, time);
        // Months are counted from 0 here so that floor division and remainder wrap directly:
        // January 2024 with a count of -1 gives -1, hence year 2023 and remainder 11, which is
        // month 12.
        const BigInt months = BigInt(date_time.month() - 1) + BigInt(count);
        const BigInt year = date_time.year() + floor_div(months, months_in_year);
        const int month = static_cast<int>(floor_mod(months, months_in_year).to_int64()) + 1;
        return with_year_and_month(date_time, year, month).to_time();
    });
}

std::optional<TimePeriod> move_period_num_years(const TimeType& time_type, const TimePeriod& period,
                                                std::int64_t count) {
    return moved_or_nothing(period, [&](const Time& time) {
        const DateTime date_time = date_time_of(time_type, time);
        // Month and day stay as they are, so in the Gregorian calendar an end on 29 February 2024
        // gives nothing for a count of 1 but moves to 2028 for a count of 4.
        return with_year(date_time, date_time.year() + BigInt(count)).to_time();
    });
}

}  // namespace chronark
