/*
 * Divides the bar into fields once and then writes each text, converted from UTF-8, to its own
 * column.
 */
#include "wxgui/frames/mainframe/statusbar.h"

#include "frames/mainframe/statusfields.h"

#include <wx/statusbr.h>

namespace chronark {

StatusBarAdapter::StatusBarAdapter(wxStatusBar* status_bar) : status_bar_(status_bar) {
    // Count and widths come from the same table, so they cannot disagree; the fields must exist
    // before a text is put in one.
    status_bar_->SetFieldsCount(static_cast<int>(STATUS_FIELD_WIDTHS.size()),
                                STATUS_FIELD_WIDTHS.data());
}

void StatusBarAdapter::set_text(const std::string& text) {
    status_bar_->SetStatusText(wxString::FromUTF8(text), 0);
}

void StatusBarAdapter::set_hidden_event_count_text(const std::string& text) {
    status_bar_->SetStatusText(wxString::FromUTF8(text), HIDDEN_EVENT_COUNT_COLUMN);
}

void StatusBarAdapter::set_read_only_text(const std::string& text) {
    status_bar_->SetStatusText(wxString::FromUTF8(text), READ_ONLY_COLUMN);
}

}  // namespace chronark
