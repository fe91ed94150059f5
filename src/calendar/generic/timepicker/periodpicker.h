#pragma once

#include "calendar/generic/timepicker/periodpickercontroller.h"
#include "drassel/guicreator.h"
#include "wxgui/components/pickerwindows.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

namespace chronark {

class Config;
class TimeType;

// The period picker of every calendar, built from its layout text: a start picker, "to",
// an end picker, a "Period" box that shows or hides the end, and (for the date calendars)
// a "Show time" box that shows or hides the time of day of both pickers. The layout's
// TimePicker tags make the calendar's own pickers through the picker registry.
class PeriodPicker : public PeriodPickerWindow, public drassel::GuiCreator {
  public:
    static const char* const LAYOUT;

    // Without `with_time_box` the picker has no "Show time" box and never shows a time.
    PeriodPicker(wxWindow* parent, const TimeType& time_type, const Config* config,
                 bool with_time_box = true);

    TimePeriod GetValue() const override { return controller_.get_value(); }
    void SetValue(const TimePeriod& period) override { controller_.set_value(period); }
    std::optional<Time> GetStartValue() const override;
    void SetStartValue(const std::optional<Time>& time) override;
    std::optional<Time> GetEndValue() const override;
    void SetEndValue(const std::optional<Time>& time) override;
    bool GetShowPeriod() const override;
    void SetShowPeriod(bool show) override;
    bool GetShowTime() const override;
    void SetShowTime(bool show) override;
    void DisableTime() override;

    TimePickerWindow& start_time() const { return get<TimePickerWindow>("start_time"); }
    TimePickerWindow& end_time() const { return get<TimePickerWindow>("end_time"); }
    wxStaticText& to_label() const { return get<wxStaticText>("to_label"); }
    wxCheckBox& period_checkbox() const { return get<wxCheckBox>("period_checkbox"); }
    // None without a "Show time" box.
    wxCheckBox* show_time_checkbox() const { return find<wxCheckBox>("show_time_checkbox"); }

  private:
    void relayout();

    PeriodPickerController controller_{*this};
};

}  // namespace chronark
