#pragma once

#include "calendar/generic/timepicker/periodpickercontroller.h"
#include "wxgui/components/pickerwindows.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <memory>

namespace chronark {

class Config;
class TimeType;

// The period picker of every calendar: a start picker, "to", an end picker, a "Period"
// box that shows or hides the end, and (for the date calendars) a "Show time" box that
// shows or hides the time of day of both pickers. The pickers are the calendar's own,
// made through the picker registry.
class PeriodPicker : public PeriodPickerWindow {
  public:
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

    TimePickerWindow& start_time() { return *start_time_; }
    TimePickerWindow& end_time() { return *end_time_; }
    wxStaticText& to_label() { return *to_label_; }
    wxCheckBox& period_checkbox() { return *period_checkbox_; }
    // None without a "Show time" box.
    wxCheckBox* show_time_checkbox() { return show_time_checkbox_; }

  private:
    void relayout();

    TimePickerWindow* start_time_;
    wxStaticText* to_label_;
    TimePickerWindow* end_time_;
    wxCheckBox* period_checkbox_;
    wxCheckBox* show_time_checkbox_ = nullptr;
    PeriodPickerController controller_{*this};
};

}  // namespace chronark
