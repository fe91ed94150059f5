#pragma once

#include "calendar/timetype.h"

namespace chronark {

// The Coptic calendar, stored as "coptic": the Gregorian time type's Navigate menu,
// strip thresholds and clock with the Coptic dates, names and strips. Its earliest time
// is julian day -124 (-4996-01-01). Stateless.
class CopticTimeType : public TimeType {
  public:
    std::string name() const override { return "coptic"; }
    std::unique_ptr<TimeType> fresh_instance() const override;
    const DateTimeClass& date_time_class() const override;
    TimeKind time_kind() const override;

    NavigationTable get_navigation_functions() const override;
    StripPair choose_strip(const Metrics& metrics, WeekStart week_start) const override;
};

}  // namespace chronark
