#pragma once

#include "calendar/generic/timepicker/datetimepicker.h"

namespace chronark {

// The time picker of the Coptic calendar.
class CopticDateTimePicker : public DateTimePicker {
  public:
    CopticDateTimePicker(wxWindow* parent, const Config& config, bool show_time = true,
                         std::function<void()> on_change = {})
        : DateTimePicker(parent, coptic_picker_binding(), config, show_time, std::move(on_change)) {
    }
};

}  // namespace chronark
