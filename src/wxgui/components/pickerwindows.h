#pragma once

#include "calendar/generic/timepicker/periodpickercontroller.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"

#include <wx/panel.h>

#include <optional>

namespace chronark {

// A time picker of any calendar, as a calendar's `create_time_picker` makes it: a window
// the owner places in its own sizer, whose value is a time of the calendar or none.
class TimePickerWindow : public wxPanel {
  public:
    explicit TimePickerWindow(wxWindow* parent) : wxPanel(parent) {}

    // Nothing when the entry does not read (the date calendars; the number axes read an
    // unreadable entry as 0).
    virtual std::optional<Time> get_value() const = 0;
    // No time shows the calendar's now (the date calendars) or 0 (the number axes).
    virtual void set_value(const std::optional<Time>& time) = 0;
    // Shows or hides the time of day; the number axes have none.
    virtual void show_time(bool show = true) = 0;
};

// A period picker of any calendar, as a calendar's `create_period_picker` makes it: the
// view of a PeriodPickerController, with the period operations on top.
class PeriodPickerWindow : public wxPanel, public PeriodPickerView {
  public:
    explicit PeriodPickerWindow(wxWindow* parent) : wxPanel(parent) {}

    // ValueError ("Invalid start time", "Invalid end time", or the start after the end)
    // when the entries make no period.
    virtual TimePeriod GetValue() const = 0;
    virtual void SetValue(const TimePeriod& period) = 0;
    virtual bool GetShowTime() const = 0;
    virtual void DisableTime() = 0;
};

}  // namespace chronark
