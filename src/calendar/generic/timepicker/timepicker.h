#pragma once

#include "calendar/generic/timepicker/timeofdayfieldcontroller.h"
#include "wxgui/components/textpatterncontrol/view.h"

#include <string>
#include <vector>

namespace chronark {

// The time-of-day field of the date calendars' pickers: hours and minutes (and seconds)
// in a text-pattern field. (Layouts' `TimePicker` tag means the calendar's whole picker.)
class TimeOfDayField : public TextPatternControl {
  public:
    TimeOfDayField(wxWindow* parent, bool use_second, std::vector<std::string> separators,
                   TimeOfDayValidator validator);

    // ValueError when the text is no valid time.
    TimeOfDay GetTime() const { return field_.get_time(); }
    std::optional<TimeOfDay> ReadTime() const { return field_.read_time(); }
    void SetTime(const TimeOfDay& time) { field_.set_time(time); }

  private:
    TimeOfDayFieldController field_;
};

}  // namespace chronark
