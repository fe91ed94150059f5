/*
 * Fixes the calendar binding of the generic date-time picker to the Bosparanian one and passes the
 * other arguments on; it adds no state or behaviour of its own.
 */
#pragma once

#include "calendar/generic/timepicker/datetimepicker.h"

namespace chronark {

// The time picker of the Bosparanian calendar.
class BosparanianDateTimePicker : public DateTimePicker {
  public:
    BosparanianDateTimePicker(wxWindow* parent, const Config& config, bool show_time = true,
                              std::function<void()> on_change = {})
        : DateTimePicker(parent, bosparanian_picker_binding(), config, show_time,
                         std::move(on_change)) {}
};

}  // namespace chronark
