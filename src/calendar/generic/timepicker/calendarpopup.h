#pragma once

#include "calendar/timetype.h"

#include <wx/calctrl.h>
#include <wx/generic/calctrlg.h>
#include <wx/popupwin.h>

#include <functional>

namespace chronark {

class Config;

// The month calendar that a date picker's button opens: the toolkit's generic calendar
// control (it keeps the holiday, week-start and range settings on every platform) in a
// borderless pop-up that closes on a click outside it. It destroys itself once closed.
class CalendarPopup : public wxPopupTransientWindow {
  public:
    // The date must be one the toolkit can hold (toolkit_can_hold).
    CalendarPopup(wxWindow* parent, const ToolkitDate& date, const Config& config,
                  const TimeType& time_type);

    wxGenericCalendarCtrl& calendar() { return *calendar_; }
    // Hides the pop-up and destroys it once the event at hand is handled.
    void close();

  private:
    void OnDismiss() override;

    wxGenericCalendarCtrl* calendar_;
};

wxDateTime toolkit_date_time(const ToolkitDate& date);
ToolkitDate toolkit_date(const wxDateTime& date);

}  // namespace chronark
