#pragma once

#include <wx/dnd.h>

#include <functional>
#include <string>

namespace chronark {

class MainCanvas;

// Lets the user drop an image file on an event of the main canvas to make it the event's
// icon: one undoable change through the edit gate. Dropped files are untrusted: anything
// but one readable image of a bounded size is refused with a message, and nothing changes.
class FileDropTarget : public wxFileDropTarget {
  public:
    using MessageFunction = std::function<void(const std::string& message)>;

    // The messages go to the function; by default to an error box shown after the drop.
    explicit FileDropTarget(MainCanvas& canvas, MessageFunction show_message = {});

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

  private:
    bool drop(int x, int y, const wxArrayString& names);

    MainCanvas& canvas_;
    MessageFunction show_message_;
};

}  // namespace chronark
