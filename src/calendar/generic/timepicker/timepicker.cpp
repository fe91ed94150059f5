/*
 * Builds the text-pattern control first, sized by the static sample text, then attaches the
 * time-of-day controller to that control's pattern.
 */
#include "calendar/generic/timepicker/timepicker.h"

namespace chronark {

TimeOfDayField::TimeOfDayField(wxWindow* parent, bool use_second,
                               std::vector<std::string> separators, TimeOfDayValidator validator)
    : TextPatternControl(parent, TimeOfDayFieldController::sample_text(use_second, separators)),
      field_(pattern(), use_second, separators, std::move(validator)) {}

}  // namespace chronark
