#pragma once

#include "wxgui/components/propertyeditors/baseeditor.h"

#include <wx/panel.h>
#include <wx/spinctrl.h>

namespace chronark {

// The progress page's controls: "Progress %:" and a spin field of 0 to 100.
class ProgressEditorGuiCreator : public wxPanel {
  public:
    explicit ProgressEditorGuiCreator(wxWindow* parent);

  protected:
    wxSpinCtrl* spin_;
};

// The page of the progress: a whole number of 0 to 100, never none.
class ProgressEditor : public ProgressEditorGuiCreator, public BaseEditor {
  public:
    ProgressEditor(wxWindow* parent, const EditorFields& editor);

    EventData get_data() override;
    void set_data(const EventData& value) override;
    void clear_data() override;
    wxWindow& focus_window() override { return *spin_; }
};

}  // namespace chronark
