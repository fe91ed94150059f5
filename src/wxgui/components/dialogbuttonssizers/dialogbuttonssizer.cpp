/*
 * Creates, names and lays out the buttons for the concrete rows. A derived constructor first calls
 * make_button for each button, which fills members_, then AddButtons to place them;
 * provided_elements later hands out the recorded names.
 */
#include "wxgui/components/dialogbuttonssizers/dialogbuttonssizer.h"

#include "drassel/builder.h"

#include <wx/dialog.h>

namespace chronark {

DialogButtonsSizer::DialogButtonsSizer(wxWindow* parent)
    : wxBoxSizer(wxHORIZONTAL), parent_(parent) {}

std::vector<std::pair<std::string, drassel::Created>> DialogButtonsSizer::provided_elements()
    const {
    std::vector<std::pair<std::string, drassel::Created>> elements;
    for (const auto& [name, button] : members_) {
        elements.emplace_back(name, button);
    }
    return elements;
}

wxButton* DialogButtonsSizer::make_button(wxWindowID id, std::string member_name) {
    auto* button = new wxButton(parent_, id);
    members_.emplace_back(std::move(member_name), button);
    return button;
}

void DialogButtonsSizer::AddButtons(const std::vector<wxButton*>& buttons,
                                    std::optional<std::size_t> default_index) {
    AddStretchSpacer();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // The gap goes to the left of each button but the first, so three buttons get two gaps.
        Add(buttons[index], 0, wxEXPAND | (index == 0 ? 0 : wxLEFT),
            index == 0 ? 0 : drassel::SMALL_BORDER);
    }
    // No index, or one past the end, leaves the dialog's default button unset here.
    if (default_index && *default_index < buttons.size()) {
        buttons[*default_index]->SetDefault();
    }
}

void DialogButtonsSizer::make_close_the_affirmative_button() {
    if (auto* dialog = dynamic_cast<wxDialog*>(parent_)) {
        dialog->SetAffirmativeId(wxID_CLOSE);
        // With wxID_ANY the toolkit lets Escape press a Cancel button, or the affirmative one when
        // there is none.
        dialog->SetEscapeId(wxID_ANY);
    }
}

}  // namespace chronark
