/*
 * Builds a strip of two nested panels and recolours it for each message. The warning and
 * information calls both go through show(), which paints the inner panel, sets the text and makes
 * the bar visible; they then colour the outer panel themselves. Showing and hiding both make the
 * parent lay out again, since the bar takes up or gives back space there.
 */
#include "wxgui/components/messagebar.h"

#include "canvas/drawing/utils.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace chronark {
namespace {

const Color WARNING_COLOUR{251, 100, 100};
const Color INFORMATION_COLOUR{251, 203, 58};

wxColour toolkit_colour(const Color& colour) {
    return wxColour(static_cast<unsigned char>(colour.r), static_cast<unsigned char>(colour.g),
                    static_cast<unsigned char>(colour.b));
}

}  // namespace

MessageBar::MessageBar(wxWindow* parent, const std::string& /*name*/)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE) {
    inner_ = new wxPanel(this);
    text_ = new wxStaticText(inner_, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                             wxALIGN_CENTRE_HORIZONTAL);
    auto* inner_sizer = new wxBoxSizer(wxVERTICAL);
    inner_sizer->Add(text_, 1, wxALL | wxALIGN_CENTER, 5);
    inner_->SetSizer(inner_sizer);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The border of 2 on all sides leaves the outer panel visible around the inner one; without it
    // the darkened colour would be covered.
    sizer->Add(inner_, 1, wxALL | wxEXPAND, 2);
    SetSizer(sizer);
}

void MessageBar::ShowWarningMessage(const std::string& message) {
    show(message, toolkit_colour(WARNING_COLOUR));
    SetBackgroundColour(toolkit_colour(darken_color(WARNING_COLOUR)));
}

void MessageBar::ShowInformationMessage(const std::string& message) {
    show(message, toolkit_colour(INFORMATION_COLOUR));
    SetBackgroundColour(toolkit_colour(darken_color(INFORMATION_COLOUR)));
}

void MessageBar::show(const std::string& message, const wxColour& colour) {
    inner_->SetBackgroundColour(colour);
    text_->SetLabel(wxString::FromUTF8(message));
    Refresh();
    Show();
    // The bar lays out its own label first, as the new text can have another size, and then the
    // parent makes room for a bar that may have been hidden.
    Layout();
    if (GetParent() != nullptr) {
        GetParent()->Layout();
    }
}

void MessageBar::ShowNoMessage() {
    Hide();
    if (GetParent() != nullptr) {
        GetParent()->Layout();
    }
}

std::string MessageBar::GetMessage() const {
    return text_->GetLabel().utf8_string();
}

// Read from the inner panel, so this is the message's colour and not the darkened one. Like the
// text, it remains that of the last message after the bar is hidden.
wxColour MessageBar::GetMessageColour() const {
    return inner_->GetBackgroundColour();
}

}  // namespace chronark
