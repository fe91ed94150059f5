#pragma once

#include "wxgui/components/numctrlcontroller.h"

#include <wx/panel.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <string>

namespace chronark {

// A number field with spin buttons that takes back every change that would not leave a
// number of its kind. `NumCtrl` holds whole numbers.
class NumCtrl : public wxPanel, private NumCtrlView {
  public:
    explicit NumCtrl(wxWindow* parent, const wxSize& size = wxDefaultSize,
                     NumberKind kind = NumberKind::whole);

    // Writes the text without the acceptance test.
    void SetValue(const std::string& text) { controller_.set_value(text); }
    std::string GetValue() const { return GetText(); }
    wxTextCtrl& text_field() { return *text_; }
    wxSpinButton& spin_button() { return *spin_; }

  private:
    std::string GetText() const override;
    void WriteText(const std::string& text) override;
    void ChangeText(const std::string& text) override;
    long GetInsertionPoint() const override { return text_->GetInsertionPoint(); }
    void SetInsertionPoint(long position) override { text_->SetInsertionPoint(position); }
    void OnSpin(wxSpinEvent& event, int step);

    wxTextCtrl* text_;
    wxSpinButton* spin_;
    NumCtrlController controller_;
};

// The number field of real numbers.
class DecCtrl : public NumCtrl {
  public:
    explicit DecCtrl(wxWindow* parent, const wxSize& size = wxDefaultSize)
        : NumCtrl(parent, size, NumberKind::real) {}
};

}  // namespace chronark
