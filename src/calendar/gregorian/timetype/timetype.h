#pragma once

#include "calendar/timetype.h"

namespace chronark {

// The Gregorian calendar: the calendar of a new document and the reference for the other
// julian-day calendars. It takes every default of TimeType and adds its name, its classes,
// its Navigate menu and its strip choice. Stateless.
class GregorianTimeType : public TimeType {
  public:
    std::string name() const override { return "gregoriantime"; }
    std::unique_ptr<TimeType> fresh_instance() const override;
    const DateTimeClass& date_time_class() const override;
    TimeKind time_kind() const override;
    // Texts in the form files hold are read on machine integers; the rest as every
    // calendar reads them.
    Time parse_time(std::string_view text) const override;

    NavigationTable get_navigation_functions() const override;
    StripPair choose_strip(const Metrics& metrics, WeekStart week_start) const override;
};

}  // namespace chronark
