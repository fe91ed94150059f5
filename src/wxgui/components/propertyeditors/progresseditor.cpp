/*
 * Edits a progress percentage in a spin field that is itself the only storage: reading, loading
 * and clearing all work directly on its value, with no copy to keep in step.
 */
#include "wxgui/components/propertyeditors/progresseditor.h"

#include "general/translation.h"
#include "wxgui/components/textctrl.h"

#include <wx/gbsizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace chronark {
namespace {

// Bounds both the spin field's range and the clamp in set_data, so a loaded value always fits the
// field.
constexpr int MAX_PROGRESS = 100;
constexpr int SPIN_WIDTH = 50;

}  // namespace

ProgressEditorGuiCreator::ProgressEditorGuiCreator(wxWindow* parent) : wxPanel(parent) {
    auto* sizer = new wxGridBagSizer(10, 10);
    auto* label = new wxStaticText(this, wxID_ANY, wx_text(tr("Progress %:")));
    spin_ = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxSP_ARROW_KEYS, 0, MAX_PROGRESS, 0);
    // 50 pixels wide where the toolkit's spin field fits in that; GTK's needs more.
    spin_->SetMinSize(wxSize(std::max(SPIN_WIDTH, spin_->GetBestSize().GetWidth()), -1));
    sizer->Add(label, wxGBPosition(1, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    sizer->Add(spin_, wxGBPosition(1, 1));
    SetSizerAndFit(sizer);
}

ProgressEditor::ProgressEditor(wxWindow* parent, const EditorFields& editor)
    : ProgressEditorGuiCreator(parent), BaseEditor(editor) {}

// A cleared page gives 0, not an empty value. The 64-bit type matters, as it is the one set_data
// looks for.
EventData ProgressEditor::get_data() {
    return std::int64_t{spin_->GetValue()};
}

// Values of another type leave the field alone. Clamping comes before the narrowing to int, so
// 5000000000 becomes 100 and -3 becomes 0.
void ProgressEditor::set_data(const EventData& value) {
    if (const auto* progress = std::get_if<std::int64_t>(&value)) {
        // A hand-edited file may hold any number; the field takes 0 to 100.
        spin_->SetValue(static_cast<int>(std::clamp<std::int64_t>(*progress, 0, MAX_PROGRESS)));
    }
}

void ProgressEditor::clear_data() {
    spin_->SetValue(0);
}

}  // namespace chronark
