/*
 * Keeps the two check boxes and the two pickers in step: box events change what the view shows,
 * and a period is read from or spread over the view.
 */
#include "calendar/generic/timepicker/periodpickercontroller.h"

#include <wx/event.h>

namespace chronark {

PeriodPickerController::PeriodPickerController(PeriodPickerView& view) : view_(view) {
    operation("on_period_checkbox_changed",
              [this](wxEvent& event) { view_.SetShowPeriod(checked(event)); });
    operation("on_show_time_checkbox_changed",
              [this](wxEvent& event) { view_.SetShowTime(checked(event)); });
}

bool PeriodPickerController::checked(const wxEvent& event) {
    // An event that is no command event counts as an unticked box.
    const auto* command = dynamic_cast<const wxCommandEvent*>(&event);
    return command != nullptr && command->IsChecked();
}

TimePeriod PeriodPickerController::get_value() const {
    const std::optional<Time> start = view_.GetStartValue();
    // With "Period" clear the start serves as both ends and the end picker is not read.
    return TimePeriod::make(start, view_.GetShowPeriod() ? view_.GetEndValue() : start);
}

void PeriodPickerController::set_value(const TimePeriod& period) {
    view_.SetStartValue(period.start_time());
    view_.SetEndValue(period.end_time());
    view_.SetShowPeriod(period.is_period());
    view_.SetShowTime(period.has_nonzero_time());
}

}  // namespace chronark
