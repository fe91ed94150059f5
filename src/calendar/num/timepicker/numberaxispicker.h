#pragma once

#include "wxgui/components/numctrl.h"
#include "wxgui/components/pickerwindows.h"

#include <functional>

namespace chronark {

// The time picker of the number axes: one number field 150 pixels wide. An unreadable
// entry (empty, a lone sign, a whole number beyond 64 bits) reads as 0. The change
// callback runs on every text change and on every spin click.
class NumberAxisTimePicker : public TimePickerWindow {
  public:
    NumberAxisTimePicker(wxWindow* parent, NumberKind kind, std::function<void()> on_change);

    std::optional<Time> get_value() const override;
    void set_value(const std::optional<Time>& time) override;
    // The number axes have no time of day.
    void show_time(bool) override {}

    NumCtrl& number_field() { return *field_; }

  private:
    NumberKind kind_;
    NumCtrl* field_;
    std::function<void()> on_change_;
};

// The time picker of the integer axis.
class NumTimePicker : public NumberAxisTimePicker {
  public:
    explicit NumTimePicker(wxWindow* parent, std::function<void()> on_change = {})
        : NumberAxisTimePicker(parent, NumberKind::whole, std::move(on_change)) {}
};

}  // namespace chronark
