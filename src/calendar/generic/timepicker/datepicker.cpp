/*
 * Puts the date text and the optional era toggle in one panel and connects them to a controller
 * that holds the logic. Keys and text changes go from the toolkit to the controller, which answers
 * through the view methods here. A text written by the controller raises the same text event as
 * typing, so both take one path.
 */
#include "calendar/generic/timepicker/datepicker.h"

#include "general/translation.h"
#include "wxgui/components/guard.h"
#include "wxgui/components/textpatterncontrol/view.h"

#include <wx/sizer.h>

namespace chronark {

DatePicker::DatePicker(wxWindow* parent, DateModifier modifier,
                       std::unique_ptr<GenericDateFormatter> formatter,
                       std::function<void()> on_change, bool use_bc_button)
    : wxPanel(parent) {
    // The panel owns its child windows, so the raw pointers need no delete.
    text_ = new TextCtrl(this, wxTE_PROCESS_ENTER, date_field_sample(*formatter));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(text_, 1, wxEXPAND);
    if (use_bc_button) {
        bc_button_ = new wxToggleButton(this, wxID_ANY, wx_text(tr("AD")));
        // The minimum width is measured once, on the "AD" text plus 20 pixels.
        bc_button_->SetMinSize(
            wxSize(bc_button_->GetTextExtent(wx_text(tr("AD"))).GetWidth() + 20, -1));
        sizer->Add(bc_button_, 0, wxEXPAND);
        bc_button_->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) {
            run_guarded([this] { SetIsBc(bc_button_->GetValue()); });
        });
    }
    SetSizerAndFit(sizer);
    controller_ = std::make_unique<DatePickerController>(static_cast<DatePickerView&>(*this),
                                                         std::move(formatter), std::move(modifier),
                                                         std::move(on_change));
    // Bound after the controller is created, because the handlers use it without a check.
    text_->Bind(wxEVT_KEY_DOWN, &DatePicker::OnKeyDown, this);
    text_->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        run_guarded([this] { controller_->on_text(); });
        event.Skip();
    });
}

std::string DatePicker::GetText() const {
    return utf8_text(text_->GetValue());
}

void DatePicker::SetText(const std::string& text) {
    const long caret = text_->GetInsertionPoint();
    // SetValue raises the text event, so on_text has run before the caret is put back. A caret at
    // 10 ends at 8 if the new text has 8 characters.
    text_->SetValue(wx_text(text));
    text_->SetInsertionPoint(std::min(caret, text_->GetLastPosition()));
}

int DatePicker::GetCursorPosition() const {
    return static_cast<int>(text_->GetInsertionPoint());
}

void DatePicker::SetSelection(int start, int length) {
    const long last = text_->GetLastPosition();
    text_->SetSelection(std::min<long>(start, last), std::min<long>(start + length, last));
}

bool DatePicker::GetIsBc() const {
    return bc_button_ != nullptr && bc_button_->GetValue();
}

void DatePicker::SetIsBc(bool is_bc) {
    if (bc_button_ == nullptr) {
        return;
    }
    // Setting the value in code raises no toggle event, so the click handler can call this without
    // a loop.
    bc_button_->SetLabel(wx_text(is_bc ? tr("BC") : tr("AD")));
    bc_button_->SetValue(is_bc);
}

void DatePicker::DisplayValid(bool valid) {
    display_valid(*text_, valid);
}

void DatePicker::OnKeyDown(wxKeyEvent& event) {
    bool used = false;
    run_guarded([&] { used = controller_->on_char(field_key(event)); });
    // A key the controller leaves alone must be skipped on, or typing and leaving the field with
    // Tab would stop working.
    if (!used) {
        event.Skip();
    }
}

}  // namespace chronark
