/*
 * Builds the period picker's window from a layout text and carries out the showing and hiding that
 * its controller asks for. The constructor fills the layout's variables and hands the controller
 * to the GUI builder, which ties the two check boxes to the controller's operations. Values pass
 * straight through to the start and end pickers, while each change of visibility ends in a new
 * layout of the window and its parent.
 */
#include "calendar/generic/timepicker/periodpicker.h"

#include "calendar/timetype.h"
#include "general/translation.h"
#include "wxgui/framework/controller.h"

#include <wx/sizer.h>

namespace chronark {

// The name attributes must match the strings the header's accessors look up, the event names the
// operations the controller registers, and each $(...) a key of the constructor's variables.
const char* const PeriodPicker::LAYOUT = R"~(
<BoxSizerVertical>
    <BoxSizerHorizontal>
        <TimePicker name="start_time" time_type="$(time_type)" config="$(config)"/>
        <Spacer/>
        <StaticText name="to_label" label="$(to_label)" align="ALIGN_CENTER_VERTICAL"/>
        <Spacer/>
        <TimePicker name="end_time" time_type="$(time_type)" config="$(config)"/>
    </BoxSizerHorizontal>
    <Spacer/>
    <BoxSizerHorizontal>
        <CheckBox name="period_checkbox" label="$(period_checkbox_text)"
                  event_EVT_CHECKBOX="on_period_checkbox_changed"/>
        <CheckBox name="show_time_checkbox" label="$(show_time_checkbox_text)"
                  use="$(with_time_box)" event_EVT_CHECKBOX="on_show_time_checkbox_changed"/>
    </BoxSizerHorizontal>
</BoxSizerVertical>
)~";

PeriodPicker::PeriodPicker(wxWindow* parent, const TimeType& time_type, const Config* config,
                           bool with_time_box)
    : PeriodPickerWindow(parent) {
    const Variables variables = {
        {"time_type", Value::object(&time_type)},
        {"config", Value::object(config)},
        {"to_label", tr("to")},
        {"period_checkbox_text", tr("Period")},
        {"show_time_checkbox_text", tr("Show time")},
        {"with_time_box", with_time_box},
    };
    create_gui(this, LAYOUT, controller_, variables);
}

std::optional<Time> PeriodPicker::GetStartValue() const {
    return start_time().get_value();
}

void PeriodPicker::SetStartValue(const std::optional<Time>& time) {
    start_time().set_value(time);
}

std::optional<Time> PeriodPicker::GetEndValue() const {
    return end_time().get_value();
}

void PeriodPicker::SetEndValue(const std::optional<Time>& time) {
    end_time().set_value(time);
}

bool PeriodPicker::GetShowPeriod() const {
    return period_checkbox().GetValue();
}

void PeriodPicker::SetShowPeriod(bool show) {
    // Setting a wxCheckBox from code sends no checkbox event, so this does not call back into the
    // controller. The end picker is hidden, not cleared, and keeps its entry.
    period_checkbox().SetValue(show);
    to_label().Show(show);
    end_time().Show(show);
    relayout();
}

bool PeriodPicker::GetShowTime() const {
    return show_time_checkbox() != nullptr && show_time_checkbox()->GetValue();
}

void PeriodPicker::SetShowTime(bool show) {
    // Without the box the pickers are left untouched, so callers such as the controller's
    // set_value need not know which kind of picker they have.
    if (show_time_checkbox() == nullptr) {
        return;
    }
    show_time_checkbox()->SetValue(show);
    start_time().show_time(show);
    end_time().show_time(show);
    relayout();
}

void PeriodPicker::DisableTime() {
    // The time is hidden first, then the box is greyed so the user cannot tick it again.
    SetShowTime(false);
    if (show_time_checkbox() != nullptr) {
        show_time_checkbox()->Disable();
    }
}

void PeriodPicker::relayout() {
    Layout();
    // Resets the minimum size to what the visible controls now need; the parent's layout then
    // makes room for it.
    GetSizer()->SetSizeHints(this);
    if (GetParent() != nullptr) {
        GetParent()->Layout();
    }
}

}  // namespace chronark
