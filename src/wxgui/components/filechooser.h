#pragma once

#include "drassel/components.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <string>

namespace chronark {

// Posted to a FileChooser on every change of its path text; not a command event.
class FilePathChangedEvent : public wxEvent {
  public:
    explicit FilePathChangedEvent(int id = wxID_ANY);
    wxEvent* Clone() const override { return new FilePathChangedEvent(*this); }
};

wxDECLARE_EVENT(EVT_FILE_PATH_CHANGED, FilePathChangedEvent);

// A path field with an Open button that chooses the path in the toolkit's file dialog.
class FileChooser : public wxPanel, public drassel::PublishesEvents {
  public:
    enum class DialogStyle { open, save };

    // The dialog message defaults to the translated "Choose file".
    FileChooser(wxWindow* parent, const std::string& dialog_message = {},
                const std::string& dialog_wildcard = "*",
                DialogStyle dialog_style = DialogStyle::open, const wxSize& size = wxDefaultSize);

    std::string GetFilePath() const;
    // Writes the path text, which posts one path-changed event.
    void SetFilePath(const std::string& path);

    std::optional<wxEventType> published_event(std::string_view binder) const override;

  private:
    void on_open(wxCommandEvent& event);

    std::string dialog_message_;
    std::string dialog_wildcard_;
    DialogStyle dialog_style_;
    wxTextCtrl* path_;
    wxButton* open_;
};

}  // namespace chronark
