#pragma once

#include <functional>
#include <string>
#include <vector>

namespace chronark {

class Time;
class TimePeriod;
class TimeType;

// What the navigation functions of the calendars need of the main window: the week-start
// setting and the two dialogs they open with the main window as parent. The main window
// implements it; tests mock it. The navigation functions keep no reference after a call.
class NavigationHost {
  public:
    using TimeCallback = std::function<void(const Time&)>;

    virtual ~NavigationHost() = default;

    // The settings' `week_starts_on_monday`.
    virtual bool week_starts_on_monday() const = 0;

    // The modal time editor: a picker of `time_type` set to `initial` under the (already
    // translated) title. Calls `on_ok` once with the entered time when the user confirms;
    // nothing on Cancel.
    virtual void open_time_editor_dialog(const TimeType& time_type, const Time& initial,
                                         const TimeCallback& on_ok, const std::string& title) = 0;

    // The non-modal change-now dialog of the open document. It stores every valid time
    // as the document's saved now and calls `on_change` with it.
    virtual void open_change_now_date_dialog(const TimeCallback& on_change,
                                             const std::string& title) = 0;
};

// A step of the displayed period: the canvas applies it to the period it shows.
using PeriodFunction = std::function<TimePeriod(const TimePeriod&)>;
// The canvas's way of applying a step: it refuses results that are too short or outside
// the calendar's bounds and shows the text of any failure in the status line.
using NavigationCallback = std::function<void(const PeriodFunction&)>;
// One entry of the Navigate menu: called with the main window and the displayed period;
// hands the callback one period step (Go to Date only after the user confirms).
using NavigationFunction =
    std::function<void(NavigationHost&, const TimePeriod&, const NavigationCallback&)>;

// One row of a calendar's Navigate menu: the translated label, optionally followed by a
// tab and the default shortcut, and its function; a separator is ("SEP", no function).
struct NavigationRow {
    std::string label;
    NavigationFunction function;

    bool is_separator() const { return !function; }
};

inline constexpr const char* kNavigationSeparatorLabel = "SEP";

using NavigationTable = std::vector<NavigationRow>;

}  // namespace chronark
