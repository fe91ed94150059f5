#pragma once

#include "wxgui/components/colourselect.h"
#include "wxgui/components/propertyeditors/baseeditor.h"

#include <wx/panel.h>

namespace chronark {

// The colour page's controls: the hint and the colour button.
class ColorEditorGuiCreator : public wxPanel {
  public:
    explicit ColorEditorGuiCreator(wxWindow* parent);

  protected:
    ColourSelect* colour_;
};

// The page of the event's own colour, used when it has no category; never none.
class ColorEditor : public ColorEditorGuiCreator, public BaseEditor {
  public:
    // The colour of an untouched page.
    static constexpr Color EMPTY_COLOR{192, 192, 192};

    ColorEditor(wxWindow* parent, const EditorFields& editor);

    EventData get_data() override;
    void set_data(const EventData& value) override;
    void clear_data() override;
    wxWindow& focus_window() override { return *colour_; }
};

}  // namespace chronark
