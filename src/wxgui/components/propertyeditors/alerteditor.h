#pragma once

#include "wxgui/components/pickerwindows.h"
#include "wxgui/components/propertyeditors/baseeditor.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

namespace chronark {

// The alert page's controls: Add and Clear over the input panel with the time picker
// and the text.
class AlertEditorGuiCreator : public wxPanel {
  public:
    AlertEditorGuiCreator(wxWindow* parent, const EditorFields& editor);

  protected:
    wxButton* add_;
    wxButton* clear_;
    wxPanel* input_panel_;
    TimePickerWindow* time_picker_;
    wxTextCtrl* text_;
};

// The page of the alert: a time with a text while its input panel is shown, else none.
class AlertEditor : public AlertEditorGuiCreator, public BaseEditor {
  public:
    AlertEditor(wxWindow* parent, const EditorFields& editor);

    EventData get_data() override;
    void set_data(const EventData& value) override;
    void clear_data() override;
    wxWindow& focus_window() override { return *time_picker_; }

    // True while the page holds an alert whose time the picker can't read: such an alert
    // must never be stored.
    bool has_unreadable_time() const;

  private:
    void set_initial_time();
    void show_input(bool show);

    bool input_visible_ = false;
};

}  // namespace chronark
