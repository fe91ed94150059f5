/*
 * Ties the shared date and time picker to the Gregorian calendar by handing its base the Gregorian
 * binding; the remaining behaviour comes from that base.
 */
#pragma once

#include "calendar/generic/timepicker/datetimepicker.h"

namespace chronark {

// The time picker of the Gregorian calendar.
class GregorianDateTimePicker : public DateTimePicker {
  public:
    GregorianDateTimePicker(wxWindow* parent, const Config& config, bool show_time = true,
                            std::function<void()> on_change = {})
        : DateTimePicker(parent, gregorian_picker_binding(), config, show_time,
                         std::move(on_change)) {}
};

}  // namespace chronark
