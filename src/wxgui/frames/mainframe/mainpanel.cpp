/*
 * Keeps the welcome panel and the document panel side by side in one sizer and shows one at a
 * time. Each switch goes through show(), which hides both, shows the wanted one, lays it out and
 * only then activates it. The hidden document panel is still kept at the right size, so its canvas
 * is ready when a document opens.
 */
#include "wxgui/frames/mainframe/mainpanel.h"

#include "general/translation.h"
#include "wxgui/components/hyperlinkbutton.h"
#include "wxgui/frames/mainframe/chronarkpanel.h"
#include "wxgui/frames/mainframe/mainframe.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace chronark {

WelcomePanel::WelcomePanel(wxWindow* parent, std::function<void()> open_tutorial)
    : wxPanel(parent) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(tr("No chronark opened."))), 0,
                wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(20);
    column->Add(
        new wxStaticText(this, wxID_ANY, wxString::FromUTF8(tr("First time using Chronark?"))), 0,
        wxALIGN_CENTER_HORIZONTAL);
    auto* link = new HyperlinkButton(this, tr("Getting started tutorial"));
    link->Bind(wxEVT_HYPERLINK,
               [open_tutorial = std::move(open_tutorial)](wxHyperlinkEvent&) { open_tutorial(); });
    column->Add(link, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The proportion gives the column the full width, in which its items are centred; the flag
    // centres the column itself vertically.
    row->Add(column, 1, wxALIGN_CENTER_VERTICAL);
    SetSizer(row);
}

MainPanel::MainPanel(MainFrame& main_frame, std::function<void()> open_tutorial)
    : wxPanel(&main_frame) {
    welcome_panel_ = new WelcomePanel(this, std::move(open_tutorial));
    chronark_panel_ = new ChronarkPanel(this, main_frame);
    auto* inner = new wxBoxSizer(wxHORIZONTAL);
    // Sizers give hidden windows no space, so whichever panel is shown gets the whole area despite
    // the equal proportions.
    inner->Add(welcome_panel_, 1, wxEXPAND);
    inner->Add(chronark_panel_, 1, wxEXPAND);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND);
    SetSizer(outer);
    welcome_panel_->Hide();
    chronark_panel_->Hide();
    // Laid out as it is shown, so that its canvas readies its first picture at its size
    // before a document is opened.
    chronark_panel_->Activated();
    // The event is not skipped, so this handler does the layout itself.
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { lay_out(); });
}

void MainPanel::DisplayWelcomePanel() {
    show(welcome_panel_);
}

void MainPanel::DisplayChronarkPanel(MemoryDB* document) {
    // Comes before the switch, so that the panel already holds the new document, or none, when it
    // is shown or hidden.
    chronark_panel_->SetChronark(document);
    if (document == nullptr) {
        DisplayWelcomePanel();
        return;
    }
    show(chronark_panel_);
}

bool MainPanel::ChronarkPanelVisible() const {
    return chronark_panel_->IsShown();
}

void MainPanel::show(wxWindow* panel) {
    welcome_panel_->Hide();
    chronark_panel_->Hide();
    panel->Show();
    // Must follow Show, since the sizer looks at which panel is visible, and precede Activated,
    // which then finds the final size.
    lay_out();
    if (panel == chronark_panel_) {
        chronark_panel_->Activated();
    } else {
        welcome_panel_->Activated();
    }
}

void MainPanel::lay_out() {
    Layout();
    // The document panel keeps the place of the welcome panel while that is shown.
    if (welcome_panel_->IsShown()) {
        // Layout passes over the hidden panel, so without this a resize on the welcome screen
        // would leave the canvas at its former size.
        chronark_panel_->SetSize(welcome_panel_->GetRect());
    }
}

}  // namespace chronark
