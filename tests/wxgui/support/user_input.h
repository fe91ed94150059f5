#pragma once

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

// A real mouse click into the window, near its top left corner; then every pending event
// is handled.
void click(wxWindow& window);

// Gives the field the focus, selects what it holds and types the text with real keys over
// it.
void type_over(wxWindow& field, const std::string& text);

}  // namespace chronark::testing
