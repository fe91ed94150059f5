/*
 * Offers a colour button as an event page and converts between Color and the button's tuple. A new
 * or cleared page is set to EMPTY_COLOR through set_data(), so get_data() has a colour to return
 * from the start.
 */
#include "wxgui/components/propertyeditors/coloreditor.h"

#include "general/translation.h"
#include "wxgui/components/textctrl.h"

#include <wx/gbsizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace chronark {
namespace {

// Holds a colour part to the range 0 to 255 before it reaches the button: 300 becomes 255 and -5
// becomes 0.
int channel(int value) {
    return std::clamp(value, 0, 255);
}

}  // namespace

ColorEditorGuiCreator::ColorEditorGuiCreator(wxWindow* parent) : wxPanel(parent) {
    auto* sizer = new wxGridBagSizer(10, 10);
    auto* hint = new wxStaticText(
        this, wxID_ANY,
        wx_text(tr("Color used when the Event has no category associated with it.")));
    colour_ = new ColourSelect(this);
    sizer->Add(hint, wxGBPosition(1, 1));
    sizer->Add(colour_, wxGBPosition(2, 1));
    SetSizerAndFit(sizer);
}

ColorEditor::ColorEditor(wxWindow* parent, const EditorFields& editor)
    : ColorEditorGuiCreator(parent), BaseEditor(editor) {
    clear_data();
}

EventData ColorEditor::get_data() {
    const auto [r, g, b] = colour_->GetValueAsRgbTuple();
    return Color{r, g, b};
}

void ColorEditor::set_data(const EventData& value) {
    // A value that holds no Color leaves the button as it was.
    if (const auto* color = std::get_if<Color>(&value)) {
        colour_->SetValue(std::tuple{channel(color->r), channel(color->g), channel(color->b)});
    }
}

void ColorEditor::clear_data() {
    set_data(EMPTY_COLOR);
}

}  // namespace chronark
