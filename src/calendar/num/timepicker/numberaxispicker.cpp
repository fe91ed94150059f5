/*
 * Wraps a single number field as a time picker. The kind given at construction selects both the
 * field class and the text conversion, which must agree when reading and writing.
 */
#include "calendar/num/timepicker/numberaxispicker.h"

#include "wxgui/components/guard.h"

#include <wx/sizer.h>

namespace chronark {

NumberAxisTimePicker::NumberAxisTimePicker(wxWindow* parent, NumberKind kind,
                                           std::function<void()> on_change)
    : TimePickerWindow(parent), kind_(kind), on_change_(std::move(on_change)) {
    // The parent window owns the field and deletes it, so the plain pointer needs no cleanup.
    field_ = kind == NumberKind::whole ? new NumCtrl(this, wxSize(150, -1))
                                       : new DecCtrl(this, wxSize(150, -1));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(field_, 0, wxALIGN_CENTER_VERTICAL);
    SetSizerAndFit(sizer);
    const auto changed = [this](wxEvent& event) {
        // The callback may be empty, and calling an empty std::function throws.
        if (on_change_) {
            run_guarded(on_change_);
        }
        // Skip lets the field's own handling of the event go on after the callback.
        event.Skip();
    };
    field_->Bind(wxEVT_TEXT, changed);
    field_->Bind(wxEVT_SPIN_UP, changed);
    field_->Bind(wxEVT_SPIN_DOWN, changed);
}

std::optional<Time> NumberAxisTimePicker::get_value() const {
    const std::string text = field_->GetValue();
    return kind_ == NumberKind::whole ? Time(num_time_of_text(text)) : Time(dec_time_of_text(text));
}

void NumberAxisTimePicker::set_value(const std::optional<Time>& time) {
    field_->SetValue(kind_ == NumberKind::whole ? num_time_text(time) : dec_time_text(time));
}

}  // namespace chronark
