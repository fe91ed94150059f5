/*
 * Builds a whole date-time picker without a window, so that tests can type into its fields and
 * watch what the controllers do. The picker is itself the view of the DateTimePickerController:
 * the controller's reads and writes are forwarded to the date and time controllers, which work on
 * the fake fields. Text changes travel the other way, from a fake field to its controller. Pop-up
 * dates, message captions and closing are only recorded in public members.
 */
#pragma once

#include "calendar/generic/datetime.h"
#include "calendar/generic/timepicker/bindings.h"
#include "calendar/generic/timepicker/datetimepickercontroller.h"
#include "calendar/generic/timepicker/timeofdayfieldcontroller.h"
#include "config/dotfile.h"
#include "support/fake_field_views.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chronark::testing {

// A date calendar's date-time picker assembled from its binding as the real one is, over
// in-memory fields: the date field, the time field, and a pop-up that only records.
class AssembledPicker : public DateTimePickerView {
  public:
    AssembledPicker(const DateTimePickerBinding& binding, const Config& config,
                    std::function<void()> on_change = {})
        : time_type_(binding.make_time_type()),
          date_(date_view, binding.make_formatter(config), DateModifier(*time_type_), on_change),
          time_(pattern_, picker_uses_second(binding, config), {":", ":"}, DateTime::is_valid_time),
          controller(
              *this, time_type_->date_time_class(),
              [type = std::shared_ptr<TimeType>(binding.make_time_type())] { return type->now(); },
              on_change) {
        // Both handlers hold the address of this object, so it must stay where it was built. The
        // time field reports to pattern_, because time_ reaches the text through it.
        date_view.on_text = [this] { date_.on_text(); };
        time_view.on_text = [this] { pattern_.on_text(); };
    }

    std::optional<DateTuple> ReadDate() const override { return date_.read_date(); }
    void SetDate(const DateTuple& date) override { date_.set_date(date); }
    std::optional<TimeOfDay> ReadTime() const override { return time_.read_time(); }
    void SetTime(const TimeOfDay& time) override { time_.set_time(time); }
    bool IsTimeShown() const override { return time_shown; }
    DateTuple Today() const override { return {BigInt(2024), 5, 6}; }
    bool PopupCalendar(const ToolkitDate& date) override {
        popup = date;
        return true;
    }
    void DisplayInformationMessage(const std::string& caption, const std::string&) override {
        captions.push_back(caption);
    }
    void CloseCalendar() override { closed = true; }

    DatePickerController& date() { return date_; }
    TextPatternControlController& pattern() { return pattern_; }
    const TimeOfDayFieldController& time() const { return time_; }

    FakeDateView date_view;
    FakePatternView time_view;
    bool time_shown = true;
    std::optional<ToolkitDate> popup;
    std::vector<std::string> captions;
    bool closed = false;

  private:
    // The order of members matters: date_ is built from time_type_, and time_ from pattern_.
    std::unique_ptr<TimeType> time_type_;
    DatePickerController date_;
    TextPatternControlController pattern_{time_view};
    TimeOfDayFieldController time_;

  public:
    // Declared last, so that the fields and their controllers exist before it is built and outlive
    // it.
    DateTimePickerController controller;
};

inline std::unique_ptr<Config> default_config() {
    return std::make_unique<Config>(ApplicationArguments("", false, {}));
}

}  // namespace chronark::testing
