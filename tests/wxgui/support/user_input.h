#pragma once

#include <wx/choice.h>
#include <wx/testing.h>
#include <wx/window.h>

#include <functional>
#include <string>
#include <utility>

namespace chronark::testing {

// Answers the next modal dialog of the class with what the function does to it, which
// returns the dialog's result: wxTEST_DIALOG(code, AnswerModal<MyDialog>(answer)).
template <class T>
class AnswerModal : public wxExpectModalBase<T> {
  public:
    explicit AnswerModal(std::function<int(T&)> answer) : answer_(std::move(answer)) {}

  protected:
    int OnInvoked(T* dialog) const override { return answer_(*dialog); }

  private:
    std::function<int(T&)> answer_;
};

// Answers the next modal dialog of the class by showing it without a modal loop, letting
// the function act on it with real input, and ending it with the result its buttons set
// (Cancel unless OK was pressed): wxTEST_DIALOG(code, ActOnDialog<MyDialog>(act)).
template <class T>
class ActOnDialog : public wxExpectModalBase<T> {
  public:
    explicit ActOnDialog(std::function<void(T&)> act) : act_(std::move(act)) {}

  protected:
    int OnInvoked(T* dialog) const override {
        dialog->SetReturnCode(wxID_CANCEL);
        dialog->Show();
        act_(*dialog);
        dialog->Hide();
        return dialog->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
    }

  private:
    std::function<void(T&)> act_;
};

// What the toolkit does when the user picks an entry of a choice: it selects the entry,
// then says so.
void pick(wxChoice& choice, int index);

// What the toolkit does when a button is pressed: a button event from the window, with the
// window's own id unless another is given (wxID_OK from a dialog, say).
void press(wxWindow& window, int id = wxID_ANY);

// A real mouse click into the window, near its top left corner; then every pending event
// is handled.
void click(wxWindow& window);

// Gives the field the focus, selects what it holds and types the text with real keys over
// it.
void type_over(wxWindow& field, const std::string& text);

}  // namespace chronark::testing
