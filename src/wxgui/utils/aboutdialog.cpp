/*
 * Turns the credits into the toolkit's About data, converting the texts from UTF-8, and shows them
 * in the standard box.
 */
#include "wxgui/utils/aboutdialog.h"

#include "general/translation.h"
#include "meta/about.h"
#include "meta/version.h"

namespace chronark {
namespace {

// Keeps the order of the entries; an empty list gives an empty array.
wxArrayString entries_of(const std::vector<std::string>& entries) {
    wxArrayString array;
    for (const auto& entry : entries) {
        array.Add(wxString::FromUTF8(entry));
    }
    return array;
}

}  // namespace

wxAboutDialogInfo about_dialog_info(const Credits& credits) {
    wxAboutDialogInfo info;
    // Pointer and length are passed together, so the name needs no terminating zero.
    info.SetName(wxString::FromUTF8(APPLICATION_NAME.data(), APPLICATION_NAME.size()));
    info.SetVersion(wxString::FromUTF8(get_full_version()));
    info.SetDescription(wxString::FromUTF8(
        tr("Chronark is a free, cross-platform application for displaying and navigating events on "
           "a chronark.")));
    // Rights, web site and licence are set only when there is a text, so an empty one adds no
    // blank entry to the box.
    if (!credits.rights.empty()) {
        info.SetCopyright(wxString::FromUTF8(credits.rights));
    }
    if (!credits.website.empty()) {
        // The second argument is the text shown for the link, with the application name put in
        // place of %s.
        info.SetWebSite(wxString::FromUTF8(credits.website),
                        wxString::FromUTF8(fill(tr("%s Website"), {APPLICATION_NAME})));
    }
    info.SetDevelopers(entries_of(developer_entries(credits)));
    info.SetTranslators(entries_of(translator_entries(credits)));
    info.SetArtists(entries_of(credits.artists));
    if (!credits.licence.empty()) {
        info.SetLicence(wxString::FromUTF8(credits.licence));
    }
    return info;
}

void display_about_dialog(wxCommandEvent&) {
    // Called without an argument, about_dialog_info takes the credits from product_credits().
    wxAboutBox(about_dialog_info());
}

}  // namespace chronark
