#pragma once

#include "calendar/generic/timepicker/bindings.h"
#include "calendar/generic/timepicker/datepicker.h"
#include "calendar/generic/timepicker/datetimepickercontroller.h"
#include "calendar/generic/timepicker/timepicker.h"
#include "wxgui/components/pickerwindows.h"

#include <wx/bmpbuttn.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>

namespace chronark {

class CalendarPopup;
class Config;

// The time picker of the date calendars: the date field with its BC toggle, the calendar
// button (where the calendar has one) and the time-of-day field, assembled from the
// calendar's binding. Its value is a time of the calendar, or none.
class DateTimePicker : public TimePickerWindow, private DateTimePickerView {
  public:
    DateTimePicker(wxWindow* parent, const DateTimePickerBinding& binding, const Config& config,
                   bool show_time = true, std::function<void()> on_change = {});

    std::optional<Time> get_value() const override { return controller_->get_value(); }
    void set_value(const std::optional<Time>& time) override { controller_->set_value(time); }
    void show_time(bool show = true) override;

    DatePicker& date_picker() { return *date_picker_; }
    TimeOfDayField& time_picker() { return *time_picker_; }
    wxBitmapButton* date_button() { return date_button_; }
    // The pop-up open now, or none.
    CalendarPopup* calendar_popup() { return calendar_popup_.get(); }

  private:
    void create_gui();

    std::optional<DateTuple> ReadDate() const override { return date_picker_->ReadDate(); }
    void SetDate(const DateTuple& date) override { date_picker_->SetDate(date); }
    std::optional<TimeOfDay> ReadTime() const override { return time_picker_->ReadTime(); }
    void SetTime(const TimeOfDay& time) override { time_picker_->SetTime(time); }
    bool IsTimeShown() const override { return time_picker_->IsShown(); }
    DateTuple Today() const override;
    bool PopupCalendar(const ToolkitDate& date) override;
    void DisplayInformationMessage(const std::string& caption, const std::string& message) override;
    void CloseCalendar() override;

    const Config& config_;
    bool use_calendar_popup_;
    std::unique_ptr<TimeType> time_type_;
    DatePicker* date_picker_;
    TimeOfDayField* time_picker_;
    wxBitmapButton* date_button_ = nullptr;
    wxWeakRef<CalendarPopup> calendar_popup_;
    std::unique_ptr<DateTimePickerController> controller_;
};

}  // namespace chronark
