#include "calendar/generic/timepicker/periodpickercontroller.h"

namespace chronark {

TimePeriod PeriodPickerController::get_value() const {
    const std::optional<Time> start = view_.GetStartValue();
    return TimePeriod::make(start, view_.GetShowPeriod() ? view_.GetEndValue() : start);
}

void PeriodPickerController::set_value(const TimePeriod& period) {
    view_.SetStartValue(period.start_time());
    view_.SetEndValue(period.end_time());
    view_.SetShowPeriod(period.is_period());
    view_.SetShowTime(period.has_nonzero_time());
}

}  // namespace chronark
