/*
 * Maps a calendar's name to the two functions that make its pickers. The create functions find the
 * row by time_type.name() and call the matching function in it. The rows come from two templates:
 * one for the date calendars, which insists on settings, and one for the number axes, which does
 * not. The table is built at the first lookup and not changed afterwards.
 */
#include "wxgui/components/pickerregistry.h"

#include "calendar/bosparanian/timepicker/datetimepicker.h"
#include "calendar/coptic/timepicker/datetimepicker.h"
#include "calendar/dec/timepicker/dectimepicker.h"
#include "calendar/dec/timetype.h"
#include "calendar/generic/timepicker/periodpicker.h"
#include "calendar/gregorian/timepicker/datetimepicker.h"
#include "calendar/num/timepicker/numberaxispicker.h"
#include "calendar/num/timetype.h"
#include "calendar/pharaonic/timepicker/datetimepicker.h"

#include <map>
#include <stdexcept>
#include <string>

namespace chronark {
namespace {

// Turns the optional pointer into a reference, so that absent settings end in a clear exception
// before a picker is made and not in a null dereference.
const Config& required(const Config* config) {
    if (config == nullptr) {
        throw std::invalid_argument("The pickers of the date calendars need the settings");
    }
    return *config;
}

// Makes the row of a date calendar. The lambdas capture nothing, as the picker class is fixed by
// the template argument; a new date picker fits in here if its constructor takes the same four
// arguments.
template <class Picker>
CalendarPickers date_calendar() {
    return {[](wxWindow* parent, const TimePickerOptions& options) -> TimePickerWindow* {
                const Config& config = required(options.config);
                return new Picker(parent, config, options.show_time, options.on_change);
            },
            [](wxWindow* parent, const TimeType& time_type,
               const Config* config) -> PeriodPickerWindow* {
                // Called for its check alone: PeriodPicker takes the pointer, so the returned
                // reference is dropped.
                required(config);
                return new PeriodPicker(parent, time_type, config);
            }};
}

// The number axes' period pickers are made with a fresh time type of their own.
template <class Picker, class Type>
CalendarPickers number_axis() {
    // Of the options only on_change is passed on. The settings and show_time have no effect on a
    // number axis, so options.config may be null here.
    return {[](wxWindow* parent, const TimePickerOptions& options) -> TimePickerWindow* {
                return new Picker(parent, options.on_change);
            },
            [](wxWindow* parent, const TimeType&, const Config* config) -> PeriodPickerWindow* {
                return new PeriodPicker(parent, Type(), config, false);
            }};
}

// The static table is built once, on first use, so the references that calendar_pickers() returns
// stay valid while the program runs. std::less<> lets find() compare a string_view with the keys
// without making a string of it.
const std::map<std::string, CalendarPickers, std::less<>>& registry() {
    static const std::map<std::string, CalendarPickers, std::less<>> pickers = {
        {"gregoriantime", date_calendar<GregorianDateTimePicker>()},
        {"bosparaniantime", date_calendar<BosparanianDateTimePicker>()},
        {"coptic", date_calendar<CopticDateTimePicker>()},
        {"pharaonic", date_calendar<PharaonicDateTimePicker>()},
        {"numtime", number_axis<NumTimePicker, NumTimeType>()},
        {"dectime", number_axis<DecTimePicker, DecTimeType>()},
    };
    return pickers;
}

}  // namespace

const CalendarPickers& calendar_pickers(std::string_view calendar_name) {
    const auto& pickers = registry();
    const auto found = pickers.find(calendar_name);
    if (found == pickers.end()) {
        throw std::out_of_range("No pickers for the calendar " + std::string(calendar_name));
    }
    return found->second;
}

// The time type serves only to find the row and is not handed to the picker, unlike in
// create_period_picker(), whose row function receives it.
TimePickerWindow* create_time_picker(wxWindow* parent, const TimeType& time_type,
                                     const TimePickerOptions& options) {
    return calendar_pickers(time_type.name()).create_time_picker(parent, options);
}

PeriodPickerWindow* create_period_picker(wxWindow* parent, const TimeType& time_type,
                                         const Config* config) {
    return calendar_pickers(time_type.name()).create_period_picker(parent, time_type, config);
}

}  // namespace chronark
