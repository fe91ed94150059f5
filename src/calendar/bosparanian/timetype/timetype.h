#pragma once

#include "calendar/timetype.h"
#include "calendar/timevalue.h"

#include <optional>

namespace chronark {

// The Bosparanian calendar of a role-playing world, stored as "bosparaniantime". Instead
// of the system clock it keeps a saved now, which the document stores and the change-now
// dialog sets (absent at first: day 1 of month 1 of year 1000 at 12:00). Its Navigate
// menu opens that dialog where the Gregorian menu goes to today. Praios days are special
// days. Two Bosparanian time types are equal whatever their saved nows.
class BosparanianTimeType : public TimeType {
  public:
    std::string name() const override { return "bosparaniantime"; }
    // A type without a saved now.
    std::unique_ptr<TimeType> fresh_instance() const override;
    const DateTimeClass& date_time_class() const override;
    TimeKind time_kind() const override;

    NavigationTable get_navigation_functions() const override;
    StripPair choose_strip(const Metrics& metrics, WeekStart week_start) const override;

    bool supports_saved_now() const override { return true; }
    void set_saved_now(const Time& time) override;
    // The saved now, or 1000-01-01 12:00:00 when none is stored.
    Time now() const override;
    // Praios days.
    bool is_special_day(const Time& time) const override;

    // Opens the change-now dialog titled "Change Now Date"; the view follows every now
    // it stores, centred on it.
    static void open_now_date_editor(NavigationHost& host, const TimePeriod& current,
                                     const NavigationCallback& navigate);
    // What the navigating real-time redraw runs on every tick: centre the view on the
    // saved now, without opening the dialog (the first row of the menu would open one
    // per tick).
    NavigationFunction real_time_navigation_function() const override;

  private:
    std::optional<Time> saved_now_;
};

}  // namespace chronark
