#pragma once

#include "calendar/timetype.h"

namespace chronark {

// The Pharaonic calendar, stored as "pharaonic": the Gregorian time type's Navigate menu
// and clock with the Pharaonic dates, names and strips; weeks of ten days, and a view that
// lies inside month 13 gets month and day strips instead of week strips. Its earliest
// time is julian day -47 (-3968-01-01). Stateless.
class PharaonicTimeType : public TimeType {
  public:
    std::string name() const override { return "pharaonic"; }
    std::unique_ptr<TimeType> fresh_instance() const override;
    const DateTimeClass& date_time_class() const override;
    TimeKind time_kind() const override;

    NavigationTable get_navigation_functions() const override;
    StripPair choose_strip(const Metrics& metrics, WeekStart week_start) const override;
};

}  // namespace chronark
