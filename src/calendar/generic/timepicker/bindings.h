#pragma once

#include "calendar/generic/dateformatter.h"
#include "calendar/timetype.h"

#include <functional>
#include <memory>
#include <string_view>

namespace chronark {

class Config;

// What a date calendar's date-time picker is assembled from: one row of a table for the
// four date calendars. The calendar's date-time class, months and bounds come from its
// time type.
struct DateTimePickerBinding {
    std::string_view calendar_name;
    bool use_bc_button = true;
    bool use_calendar_popup = true;
    // Whether the setting `use_second` adds seconds to the time field (else hour and
    // minute only).
    bool seconds_from_setting = false;
    // A fresh instance of the calendar's time type: it bounds the steps and the pop-up,
    // and its now (never a document's saved now) fills an empty picker.
    std::function<std::unique_ptr<TimeType>()> make_time_type;
    // The calendar's date formatter with the user's date format applied.
    std::function<std::unique_ptr<GenericDateFormatter>(const Config&)> make_formatter;
};

const DateTimePickerBinding& gregorian_picker_binding();
const DateTimePickerBinding& bosparanian_picker_binding();
const DateTimePickerBinding& coptic_picker_binding();
const DateTimePickerBinding& pharaonic_picker_binding();

// Whether the picker of the binding shows seconds under these settings.
bool picker_uses_second(const DateTimePickerBinding& binding, const Config& config);

}  // namespace chronark
