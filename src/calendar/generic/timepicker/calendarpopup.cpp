/*
 * Shows a month calendar in a pop-up and converts between the toolkit's dates and ToolkitDate. The
 * constructor takes its limits from the time type, and closing hides the window at once but
 * destroys it later.
 */
#include "calendar/generic/timepicker/calendarpopup.h"

#include "calendar/generic/timepicker/datetimepickercontroller.h"
#include "config/dotfile.h"

namespace chronark {

wxDateTime toolkit_date_time(const ToolkitDate& date) {
    // Months pass unshifted in both directions, so ToolkitDate counts them from 0, as wxDateTime
    // does.
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(date.day),
                      static_cast<wxDateTime::Month>(date.month), date.year);
}

ToolkitDate toolkit_date(const wxDateTime& date) {
    return {date.GetDay(), static_cast<int>(date.GetMonth()), date.GetYear()};
}

CalendarPopup::CalendarPopup(wxWindow* parent, const ToolkitDate& date, const Config& config,
                             const TimeType& time_type)
    : wxPopupTransientWindow(parent, wxBORDER_NONE) {
    const long week_start =
        config.get_week_start() == "monday" ? wxCAL_MONDAY_FIRST : wxCAL_SUNDAY_FIRST;
    calendar_ = new wxGenericCalendarCtrl(
        this, wxID_ANY, toolkit_date_time(date), wxPoint(2, 2), wxDefaultSize,
        wxCAL_SHOW_HOLIDAYS | wxCAL_SEQUENTIAL_MONTH_SELECTION | week_start);
    const auto lowest = time_type.get_min_wx_time(toolkit_can_hold);
    const auto highest = time_type.get_max_wx_time(toolkit_can_hold);
    // A bound that is absent or beyond the toolkit's range leaves its side open.
    calendar_->SetDateRange(
        lowest && toolkit_can_hold(*lowest) ? toolkit_date_time(*lowest) : wxDefaultDateTime,
        highest && toolkit_can_hold(*highest) ? toolkit_date_time(*highest) : wxDefaultDateTime);
    const wxSize best = calendar_->GetBestSize();
    // Four more pixels leave the margin of 2 on both sides.
    SetSize(best.GetWidth() + 4, best.GetHeight() + 4);
}

void CalendarPopup::close() {
    Dismiss();
    // Dismiss does not call OnDismiss itself.
    OnDismiss();
}

void CalendarPopup::OnDismiss() {
    // Deferred, because close can run inside an event handler of the calendar, which must not be
    // deleted under it.
    CallAfter([this] { Destroy(); });
}

}  // namespace chronark
