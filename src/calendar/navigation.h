#pragma once

#include "calendar/navigationhost.h"
#include "general/bigint.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace chronark {

class Strip;
class TimePeriod;
class TimeType;

// The navigation functions that the julian-day calendars share in their Navigate menus,
// and the helpers they are built from. Each takes the calendar's time type, the main
// window, the displayed period when the item was chosen and the canvas's navigation
// callback, and hands the callback one period step (Go to Date only after the user
// confirms). Failures (a time below the calendar's minimum, paging past a bound) are
// raised inside the step, where the canvas catches them and shows their text. Steps keep
// their own instance of the time type and may outlive the call.
using NavigationStep = std::function<void(const TimeType&, NavigationHost&, const TimePeriod&,
                                          const NavigationCallback&)>;

// A Navigate-menu row calling `step` with the given time type (the calendar's own instance,
// kept by the row).
NavigationRow navigation_row(std::string label, std::shared_ptr<const TimeType> time_type,
                             NavigationStep step);
NavigationRow navigation_separator();

// Centres the displayed period on now.
void go_to_today_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                    const NavigationCallback& navigate);
// Opens the time editor "Go to Date" at the middle of the view; centres on the time
// entered.
void go_to_date_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                   const NavigationCallback& navigate);
// Page by whole years, by whole months, or else by the length of the period; paging past a
// bound raises TimeOutOfRangeLeftError (backward) or TimeOutOfRangeRightError (forward).
void backward_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                 const NavigationCallback& navigate);
void forward_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                const NavigationCallback& navigate);
// Moves by the days of the week, month or year that holds the start (forward), or of the
// month or year before it (backward).
void forward_one_week_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                         const NavigationCallback& navigate);
void backward_one_week_fn(const TimeType& time_type, NavigationHost& host,
                          const TimePeriod& current, const NavigationCallback& navigate);
void forward_one_month_fn(const TimeType& time_type, NavigationHost& host,
                          const TimePeriod& current, const NavigationCallback& navigate);
void backward_one_month_fn(const TimeType& time_type, NavigationHost& host,
                           const TimePeriod& current, const NavigationCallback& navigate);
void forward_one_year_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                         const NavigationCallback& navigate);
void backward_one_year_fn(const TimeType& time_type, NavigationHost& host,
                          const TimePeriod& current, const NavigationCallback& navigate);
// Shows the week that holds the middle of the view, starting on Monday or Sunday as the
// settings say.
void fit_week_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                 const NavigationCallback& navigate);
// Shows the thousand years from 1 January of a multiple of 1000 that hold the middle of
// the view, kept within the calendar's bounds.
void fit_millennium_fn(const TimeType& time_type, NavigationHost& host, const TimePeriod& current,
                       const NavigationCallback& navigate);

// Makes a fresh strip of one kind.
using StripFactory = std::function<std::unique_ptr<Strip>()>;
// A navigation step that shows the whole strip of that kind holding the middle of the view.
NavigationStep create_strip_fitter(StripFactory make_strip);

void move_page_years(const TimeType& time_type, const TimePeriod& current,
                     const NavigationCallback& navigate, int direction);
void move_page_months(const TimeType& time_type, const TimePeriod& current,
                      const NavigationCallback& navigate, int direction);
void navigate_month_step(const TimeType& time_type, const TimePeriod& current,
                         const NavigationCallback& navigate, int direction);
// The end's year minus the start's year.
BigInt calculate_year_diff(const TimeType& time_type, const TimePeriod& period);
// (year, month) of a count of months, counted as year × months_in_year + month.
std::pair<BigInt, int> months_to_year_and_month(const TimeType& time_type, const BigInt& months);
// Both ends on 1 January at 00:00:00 and the end in a later year.
bool whole_number_of_years(const TimeType& time_type, const TimePeriod& period);
// Both ends on day 1 of a month at 00:00:00 and the end a positive number of months later.
bool whole_number_of_months(const TimeType& time_type, const TimePeriod& period);
// The year of the latest time minus 1000.
BigInt get_millenium_max_year(const TimeType& time_type);
// The year of the earliest time plus 1: the first year whose 1 January exists.
BigInt get_min_year_containing_jan_1(const TimeType& time_type);

// The steps of the duplicate-event dialog: the period moved by count days, weeks, months
// or years; nothing when a moved date does not exist or a moved time lies below the
// calendar's minimum.
std::optional<TimePeriod> move_period_num_days(const TimeType& time_type, const TimePeriod& period,
                                               std::int64_t count);
std::optional<TimePeriod> move_period_num_weeks(const TimeType& time_type, const TimePeriod& period,
                                                std::int64_t count);
std::optional<TimePeriod> move_period_num_months(const TimeType& time_type,
                                                 const TimePeriod& period, std::int64_t count);
std::optional<TimePeriod> move_period_num_years(const TimeType& time_type, const TimePeriod& period,
                                                std::int64_t count);

}  // namespace chronark
