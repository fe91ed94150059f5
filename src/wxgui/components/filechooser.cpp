/*
 * Couples a path field with a file dialog, with the field's text as the only stored path. Typing,
 * SetFilePath and an accepted dialog all change that text, and the field's text event is turned
 * into one queued path-changed event on the chooser.
 */
#include "wxgui/components/filechooser.h"

#include "general/translation.h"

#include <wx/filedlg.h>
#include <wx/sizer.h>

#include <filesystem>

namespace chronark {

wxDEFINE_EVENT(EVT_FILE_PATH_CHANGED, FilePathChangedEvent);

FilePathChangedEvent::FilePathChangedEvent(int id) : wxEvent(id, EVT_FILE_PATH_CHANGED) {}

FileChooser::FileChooser(wxWindow* parent, const std::string& dialog_message,
                         const std::string& dialog_wildcard, DialogStyle dialog_style,
                         const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size),
      dialog_message_(dialog_message.empty() ? tr("Choose file") : dialog_message),
      dialog_wildcard_(dialog_wildcard),
      dialog_style_(dialog_style),
      path_(new wxTextCtrl(this, wxID_ANY)),
      open_(new wxButton(this, wxID_OPEN)) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 1 gives the field all the spare width; the button keeps its own.
    sizer->Add(path_, 1, wxALL | wxALIGN_CENTER_VERTICAL, 1);
    sizer->Add(open_, 0, wxALL | wxALIGN_CENTER_VERTICAL, 1);
    SetSizerAndFit(sizer);
    // SetValue raises wxEVT_TEXT too, so paths set by code are reported just as typed ones are.
    path_->Bind(wxEVT_TEXT,
                [this](wxCommandEvent&) { wxQueueEvent(this, new FilePathChangedEvent(GetId())); });
    open_->Bind(wxEVT_BUTTON, &FileChooser::on_open, this);
}

std::string FileChooser::GetFilePath() const {
    return path_->GetValue().utf8_string();
}

void FileChooser::SetFilePath(const std::string& path) {
    path_->SetValue(wxString::FromUTF8(path));
}

std::optional<wxEventType> FileChooser::published_event(std::string_view binder) const {
    if (binder == "EVT_FILE_PATH_CHANGED") {
        return EVT_FILE_PATH_CHANGED;
    }
    return std::nullopt;
}

void FileChooser::on_open(wxCommandEvent&) {
    // The dialog starts in the folder of the current path: "/data/a.txt" gives "/data", and an
    // empty field gives an empty folder.
    const std::string folder = std::filesystem::path(GetFilePath()).parent_path().string();
    wxFileDialog dialog(this, wxString::FromUTF8(dialog_message_), wxString::FromUTF8(folder),
                        wxEmptyString, wxString::FromUTF8(dialog_wildcard_),
                        dialog_style_ == DialogStyle::save ? wxFD_SAVE : wxFD_OPEN);
    // Cancel leaves the text as it was and so posts no event.
    if (dialog.ShowModal() == wxID_OK) {
        SetFilePath(dialog.GetPath().utf8_string());
    }
}

}  // namespace chronark
