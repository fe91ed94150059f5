#pragma once

#include "calendar/generic/timepicker/datepickercontroller.h"
#include "wxgui/components/textctrl.h"

#include <wx/panel.h>
#include <wx/tglbtn.h>

#include <functional>
#include <memory>

namespace chronark {

// The date field of the date calendars' pickers: the date text in the user's format and,
// when the calendar has one, the "AD"/"BC" toggle. Owns its controller.
class DatePicker : public wxPanel, private DatePickerView {
  public:
    DatePicker(wxWindow* parent, DateModifier modifier,
               std::unique_ptr<GenericDateFormatter> formatter, std::function<void()> on_change,
               bool use_bc_button = true);

    DateTuple GetDate() const { return controller_->get_date(); }
    std::optional<DateTuple> ReadDate() const { return controller_->read_date(); }
    void SetDate(const DateTuple& date) { controller_->set_date(date); }
    wxTextCtrl& text_field() { return *text_; }

    std::string GetText() const override;
    void SetText(const std::string& text) override;
    int GetCursorPosition() const override;
    void SetSelection(int start, int length) override;
    bool GetIsBc() const override;
    void SetIsBc(bool is_bc) override;

  private:
    void DisplayValid(bool valid) override;
    void OnKeyDown(wxKeyEvent& event);

    TextCtrl* text_;
    wxToggleButton* bc_button_ = nullptr;
    std::unique_ptr<DatePickerController> controller_;
};

}  // namespace chronark
