#pragma once

#include "meta/credits.h"

#include <wx/aboutdlg.h>
#include <wx/event.h>

namespace chronark {

// The content of the About box: name, full version, rights, description, web site, the
// people and the licence.
wxAboutDialogInfo about_dialog_info(const Credits& credits = product_credits());

// Shows the toolkit's standard About box; the menu event is not used.
void display_about_dialog(wxCommandEvent& event);

}  // namespace chronark
