/*
 * Connects a wx text field to the pattern controller in both directions. Toolkit events are passed
 * to the controller inside run_guarded, and the controller acts on the field through the private
 * view overrides. Keys go through field_key first, which keeps toolkit key codes out of the
 * controller.
 */
#include "wxgui/components/textpatterncontrol/view.h"

#include "wxgui/components/guard.h"

namespace chronark {

// wxTE_PROCESS_TAB is needed for Tab to reach OnKeyDown; without it the toolkit may use the key
// for moving between controls.
TextPatternControl::TextPatternControl(wxWindow* parent, const std::optional<std::string>& fit_text)
    : TextCtrl(parent, wxTE_PROCESS_TAB, fit_text) {
    Bind(wxEVT_KEY_DOWN, &TextPatternControl::OnKeyDown, this);
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        run_guarded([this] { controller_.on_text(); });
        event.Skip();
    });
    Bind(wxEVT_SET_FOCUS, [](wxFocusEvent& event) { event.Skip(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        run_guarded([this] { controller_.on_kill_focus(); });
        event.Skip();
    });
    // Not skipped, unlike the text and focus events, so the toolkit's own double-click selection
    // does not replace the group's.
    Bind(wxEVT_LEFT_DCLICK,
         [this](wxMouseEvent&) { run_guarded([this] { controller_.on_left_double_click(); }); });
}

void TextPatternControl::SetSeparators(std::vector<std::string> separators) {
    controller_.set_separators(std::move(separators));
}

void TextPatternControl::SetParts(const std::vector<std::string>& parts) {
    controller_.set_parts(parts);
}

void TextPatternControl::SetValidator(TextPatternControlController::Validator validator) {
    controller_.set_validator(std::move(validator));
}

void TextPatternControl::SetUpHandler(int group, TextPatternControlController::Handler handler) {
    controller_.set_up_handler(group, std::move(handler));
}

void TextPatternControl::SetDownHandler(int group, TextPatternControlController::Handler handler) {
    controller_.set_down_handler(group, std::move(handler));
}

std::string TextPatternControl::GetText() const {
    return utf8_text(GetValue());
}

void TextPatternControl::SetText(const std::string& text) {
    // SetValue sends a text event, so the controller's on_text runs before this returns. Code that
    // calls it must expect that validation.
    SetValue(wx_text(text));
}

std::pair<long, long> TextPatternControl::GetSelectionRange() const {
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    return {from, to};
}

void TextPatternControl::SelectRange(long from, long to) {
    // A selection kept from a longer text may lie past the new end: 4 to 5 in a text of 3
    // characters becomes 3 to 3.
    const long last = GetLastPosition();
    SetSelection(std::min(from, last), std::min(to, last));
}

void TextPatternControl::DisplayValid(bool valid) {
    display_valid(*this, valid);
}

void TextPatternControl::NavigateFocus(bool forward) {
    Navigate(forward ? wxNavigationKeyEvent::IsForward : wxNavigationKeyEvent::IsBackward);
}

void TextPatternControl::OnKeyDown(wxKeyEvent& event) {
    bool used = false;
    run_guarded([&] { used = controller_.on_char(field_key(event)); });
    // Skipping lets the toolkit type the character or move the caret. A used key stops here, or
    // Tab would select a group and be handled a second time.
    if (!used) {
        event.Skip();
    }
}

FieldKey field_key(const wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_TAB:
            return event.ShiftDown() ? FieldKey::shift_tab : FieldKey::tab;
        case WXK_UP:
        case WXK_NUMPAD_UP:
            return FieldKey::up;
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN:
            return FieldKey::down;
        default:
            return FieldKey::other;
    }
}

void display_valid(wxWindow& field, bool valid) {
    // The null colour restores the default background. Setting a colour does not repaint by
    // itself, hence the Refresh.
    field.SetBackgroundColour(valid ? wxNullColour : wxColour("pink"));
    field.Refresh();
}

}  // namespace chronark
