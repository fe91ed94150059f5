#pragma once

#include "calendar/num/timepicker/numberaxispicker.h"

namespace chronark {

// The time picker of the real-number axis: its value is always a real number.
class DecTimePicker : public NumberAxisTimePicker {
  public:
    explicit DecTimePicker(wxWindow* parent, std::function<void()> on_change = {})
        : NumberAxisTimePicker(parent, NumberKind::real, std::move(on_change)) {}
};

}  // namespace chronark
