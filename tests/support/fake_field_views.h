#pragma once

#include "calendar/generic/timepicker/datepickercontroller.h"
#include "wxgui/components/textpatterncontrol/controller.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace chronark::testing {

// In-memory text fields for the field controllers: the text, the selection and the
// background; a written text reaches the controller as a text change, as in a real field.
// Texts here are ASCII, so bytes are characters.

// The text and its change notification, shared by the fakes below.
template <class View>
class FakeTextField : public View {
  public:
    std::string GetText() const override { return text; }
    void SetText(const std::string& value) override {
        text = value;
        if (on_text) {
            on_text();
        }
    }
    // The user's typing: the text changes, the caret stays.
    void type(const std::string& value) {
        text = value;
        on_text();
    }

    std::string text;
    std::function<void()> on_text;
};

class FakePatternView : public FakeTextField<TextPatternView> {
  public:
    std::pair<long, long> GetSelectionRange() const override { return selection; }
    void SelectRange(long from, long to) override { selection = {from, to}; }
    void DisplayValid(bool is_valid) override { valid = is_valid; }
    void NavigateFocus(bool forward) override { focus_moves.push_back(forward ? '>' : '<'); }

    void put_caret(long position) { selection = {position, position}; }

    std::pair<long, long> selection{0, 0};
    bool valid = true;
    std::string focus_moves;
};

class FakeDateView : public FakeTextField<DatePickerView> {
  public:
    int GetCursorPosition() const override { return cursor; }
    void SetSelection(int start, int length) override { selection = {start, length}; }
    bool GetIsBc() const override { return is_bc; }
    void SetIsBc(bool value) override { is_bc = value; }
    void DisplayValid(bool is_valid) override { valid = is_valid; }

    int cursor = 0;
    std::pair<int, int> selection{-1, -1};
    bool is_bc = false;
    bool valid = true;
};

}  // namespace chronark::testing
