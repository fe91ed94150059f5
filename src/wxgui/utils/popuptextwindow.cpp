/*
 * Shows a label in a pop-up and starts a one-shot timer, whose tick notifies the parent, hides the
 * pop-up and destroys it.
 */
#include "wxgui/utils/popuptextwindow.h"

#include "wxgui/utils/failures.h"

#include <wx/stattext.h>

#include <algorithm>

namespace chronark {

PopupTextWindow::PopupTextWindow(wxWindow* parent, const std::string& text, const wxColour& colour,
                                 int timeout, std::optional<wxPoint> position)
    : wxPopupTransientWindow(parent, wxBORDER_NONE), parent_(parent), timer_(this) {
    SetBackgroundColour(colour);
    auto* label = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(text), wxPoint(10, 10));
    SetSize(label->GetBestSize() + wxSize(20, 20));
    if (position) {
        Position(*position, wxSize(0, 0));
    }
    Bind(wxEVT_TIMER, &PopupTextWindow::on_timeout, this);
    Popup();
    timer_.StartOnce(std::max(timeout, 1));
}

void PopupTextWindow::on_timeout(wxTimerEvent&) {
    // A parent already destroyed leaves the weak reference null, so the cast gives null and nobody
    // is called. A listener that throws is reported, and the pop-up is still destroyed below.
    run_guarded([this] {
        if (auto* listener = dynamic_cast<PopupDismissingListener*>(parent_.get())) {
            listener->PopupDismissing();
        }
    });
    if (IsShown()) {
        Dismiss();
    }
    Destroy();
}

}  // namespace chronark
