/*
 * Builds the link from UTF-8 strings and then copies its normal colour over the visited one, which
 * the control would otherwise switch to after a click.
 */
#include "wxgui/components/hyperlinkbutton.h"

namespace chronark {

HyperlinkButton::HyperlinkButton(wxWindow* parent, const std::string& label, const std::string& url)
    : wxGenericHyperlinkCtrl(parent, wxID_ANY, wxString::FromUTF8(label), wxString::FromUTF8(url),
                             wxDefaultPosition, wxDefaultSize, wxHL_ALIGN_CENTRE | wxBORDER_NONE) {
    SetVisitedColour(GetNormalColour());
}

}  // namespace chronark
