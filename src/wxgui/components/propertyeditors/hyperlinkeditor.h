#pragma once

#include "wxgui/components/propertyeditors/baseeditor.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

namespace chronark {

// The hyperlink page's controls: the button row over the URL panel with the URL field and
// the list of addresses.
class HyperlinkEditorGuiCreator : public wxPanel {
  public:
    explicit HyperlinkEditorGuiCreator(wxWindow* parent);

  protected:
    wxButton* add_;
    wxButton* clear_;
    wxButton* append_;
    wxButton* remove_;
    wxButton* test_;
    wxPanel* url_panel_;
    wxTextCtrl* url_;
    wxListBox* list_;
};

// The page of the hyperlinks: the addresses joined by ";" while the URL panel is shown,
// else none. Test opens the selected address through the browser launcher.
class HyperlinkEditor : public HyperlinkEditorGuiCreator, public BaseEditor {
  public:
    HyperlinkEditor(wxWindow* parent, const EditorFields& editor);

    EventData get_data() override;
    void set_data(const EventData& value) override;
    void clear_data() override;
    wxWindow& focus_window() override { return *url_; }

  private:
    void show_url_panel(bool show);
    void update_buttons();
    void on_append();
    void on_remove();
    void on_test();

    bool url_visible_ = false;
};

}  // namespace chronark
