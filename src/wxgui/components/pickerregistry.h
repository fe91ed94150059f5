#pragma once

#include "wxgui/components/pickerwindows.h"

#include <functional>
#include <string_view>

class wxWindow;

namespace chronark {

class Config;
class TimeType;

// The named arguments a layout's `TimePicker` tag passes on to the calendar's picker.
struct TimePickerOptions {
    // The settings: the date format, `use_second`, the week start. Required by the date
    // calendars.
    const Config* config = nullptr;
    bool show_time = true;
    std::function<void()> on_change;
};

// The pickers of one calendar.
struct CalendarPickers {
    std::function<TimePickerWindow*(wxWindow* parent, const TimePickerOptions& options)>
        create_time_picker;
    std::function<PeriodPickerWindow*(wxWindow* parent, const TimeType& time_type,
                                      const Config* config)>
        create_period_picker;
};

// The pickers of the calendar of that name (TimeType::name); std::out_of_range for a
// name that is no calendar. Every calendar of the program has its row.
const CalendarPickers& calendar_pickers(std::string_view calendar_name);

// The calendar's time picker, a child of the parent, as the `TimePicker` tag makes it.
TimePickerWindow* create_time_picker(wxWindow* parent, const TimeType& time_type,
                                     const TimePickerOptions& options = {});
// The calendar's period picker, as the `PeriodPicker` tag makes it.
PeriodPickerWindow* create_period_picker(wxWindow* parent, const TimeType& time_type,
                                         const Config* config);

}  // namespace chronark
