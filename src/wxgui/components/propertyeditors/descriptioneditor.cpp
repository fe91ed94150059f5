/*
 * Edits one text of an event in a multi-line field, with keys for selecting all and for changing
 * the font size. on_key_down() sees a key first; what it skips can go on to become the character
 * event that on_char() receives. A text is shown as it was stored and trimmed only when it is read
 * back.
 */
#include "wxgui/components/propertyeditors/descriptioneditor.h"

#include "general/font.h"
#include "utils/text.h"
#include "wxgui/components/font.h"
#include "wxgui/components/guard.h"
#include "wxgui/components/textctrl.h"

#include <wx/sizer.h>

#include <string>

namespace chronark {
namespace {

// In a character event Ctrl+A arrives as control code 1 and not as the letter.
constexpr int CTRL_A = 1;

}  // namespace

DescriptionEditorGuiCreator::DescriptionEditorGuiCreator(wxWindow* parent) : wxPanel(parent) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    text_ = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE);
    sizer->Add(text_, 1, wxEXPAND, 0);
    SetSizerAndFit(sizer);
    text_->Bind(wxEVT_CHAR, &DescriptionEditorGuiCreator::on_char, this);
    text_->Bind(wxEVT_KEY_DOWN, &DescriptionEditorGuiCreator::on_key_down, this);
}

void DescriptionEditorGuiCreator::SetFont(const Font& font) {
    text_->SetFont(WxFont(font));
    text_->SetForegroundColour(WxColor(font));
}

void DescriptionEditorGuiCreator::on_char(wxKeyEvent& event) {
    if (event.ControlDown() && event.GetKeyCode() == CTRL_A) {
        text_->SelectAll();
        // Returning without Skip() consumes the key, so the field does not act on it as well.
        return;
    }
    event.Skip();
}

void DescriptionEditorGuiCreator::on_key_down(wxKeyEvent& event) {
    if (event.ControlDown() && (event.GetKeyCode() == '+' || event.GetKeyCode() == '-')) {
        run_guarded([&] {
            const wxFont font = text_->GetFont();
            // The new font is derived from the field's present one, so repeated presses add up
            // until SetFont() sets another.
            text_->SetFont(event.GetKeyCode() == '+' ? font.Larger() : font.Smaller());
        });
        return;
    }
    event.Skip();
}

DescriptionEditor::DescriptionEditor(wxWindow* parent, const EditorFields& editor)
    : DescriptionEditorGuiCreator(parent), BaseEditor(editor) {}

EventData DescriptionEditor::get_data() {
    // Trimming comes before the test for empty: a text of blanks and line breaks gives no value,
    // and "  a b " gives "a b".
    const std::string text(trim(utf8_text(text_->GetValue())));
    if (text.empty()) {
        return {};
    }
    return text;
}

void DescriptionEditor::set_data(const EventData& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // ChangeValue() sends no text event, so filling the page does not look like typing. A
        // value that is no string leaves the field as it was.
        text_->ChangeValue(wx_text(*text));
    }
}

void DescriptionEditor::clear_data() {
    text_->ChangeValue(wxEmptyString);
}

}  // namespace chronark
