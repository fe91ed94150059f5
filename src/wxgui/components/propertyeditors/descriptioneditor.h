#pragma once

#include "wxgui/components/propertyeditors/baseeditor.h"

#include <wx/panel.h>
#include <wx/textctrl.h>

namespace chronark {

struct Font;

// The text page's controls: one multi-line text field filling the page.
class DescriptionEditorGuiCreator : public wxPanel {
  public:
    explicit DescriptionEditorGuiCreator(wxWindow* parent);

    // The font and its colour go to the text field, not to the page.
    void SetFont(const Font& font);
    using wxPanel::SetFont;

  protected:
    wxTextCtrl* text_;

  private:
    void on_char(wxKeyEvent& event);
    void on_key_down(wxKeyEvent& event);
};

// The page of the description and of the labels: a text, trimmed; none when blank.
class DescriptionEditor : public DescriptionEditorGuiCreator, public BaseEditor {
  public:
    DescriptionEditor(wxWindow* parent, const EditorFields& editor);

    EventData get_data() override;
    void set_data(const EventData& value) override;
    void clear_data() override;
    wxWindow& focus_window() override { return *text_; }
};

}  // namespace chronark
