/*
 * Joins a text field and a spin button into one number field and leaves the decisions to the
 * controller. Typing reaches controller_.on_text() and a spin click reaches controller_.on_spin();
 * the controller then reads and writes the field through the view methods implemented here.
 */
#include "wxgui/components/numctrl.h"

#include "wxgui/components/guard.h"
#include "wxgui/components/textctrl.h"

#include <wx/sizer.h>

#include <limits>

namespace chronark {

NumCtrl::NumCtrl(wxWindow* parent, const wxSize& size, NumberKind kind)
    : wxPanel(parent), controller_(*this, kind) {
    text_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, size);
    spin_ = new wxSpinButton(this, wxID_ANY, wxDefaultPosition,
                             wxSize(-1, text_->GetSize().GetHeight() + 5), wxSP_VERTICAL);
    // A button at the end of its range can't step further that way, so the range has to reach to
    // both sides of the 0 that OnSpin() returns it to.
    spin_->SetRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(text_, 1, wxALIGN_CENTER_VERTICAL);
    sizer->Add(spin_, 0, wxALIGN_CENTER_VERTICAL);
    SetSizerAndFit(sizer);
    text_->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        run_guarded([this] { controller_.on_text(); });
        event.Skip();
    });
    spin_->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& event) { OnSpin(event, 1); });
    spin_->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& event) { OnSpin(event, -1); });
}

std::string NumCtrl::GetText() const {
    return utf8_text(text_->GetValue());
}

// SetValue() sends wxEVT_TEXT, so on_text() also runs for a text written here.
void NumCtrl::WriteText(const std::string& text) {
    text_->SetValue(wx_text(text));
}

// ChangeValue() sends no event. With SetValue() here, on_text() would be entered again while it is
// taking a text back.
void NumCtrl::ChangeText(const std::string& text) {
    text_->ChangeValue(wx_text(text));
}

void NumCtrl::OnSpin(wxSpinEvent& event, int step) {
    run_guarded([&] { controller_.on_spin(step); });
    // Only the text counts: keep the button's own position away from its limits.
    spin_->SetValue(0);
    event.Skip();
}

}  // namespace chronark
