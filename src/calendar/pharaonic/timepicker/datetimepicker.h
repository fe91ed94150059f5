/*
 * Binds the generic date-time picker to this calendar: the constructor adds
 * pharaonic_picker_binding() and hands its own arguments on, with no further state.
 */
#pragma once

#include "calendar/generic/timepicker/datetimepicker.h"

namespace chronark {

// The time picker of the Pharaonic calendar.
class PharaonicDateTimePicker : public DateTimePicker {
  public:
    PharaonicDateTimePicker(wxWindow* parent, const Config& config, bool show_time = true,
                            std::function<void()> on_change = {})
        : DateTimePicker(parent, pharaonic_picker_binding(), config, show_time,
                         std::move(on_change)) {}
};

}  // namespace chronark
