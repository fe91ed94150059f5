#pragma once

#include <wx/popupwin.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <optional>
#include <string>

namespace chronark {

// A window that wants to know when a PopupTextWindow over it closes.
class PopupDismissingListener {
  public:
    virtual ~PopupDismissingListener() = default;
    virtual void PopupDismissing() = 0;
};

// A short text shown in a borderless pop-up that closes itself after the timeout, telling
// its parent first when the parent is a PopupDismissingListener. A click outside hides it
// earlier; the parent still hears of it at the timeout. The timer belongs to the pop-up,
// so a parent destroyed first takes both with it.
class PopupTextWindow : public wxPopupTransientWindow {
  public:
    PopupTextWindow(wxWindow* parent, const std::string& text,
                    const wxColour& colour = wxColour(0xD3, 0xF4, 0xB8), int timeout = 1200,
                    std::optional<wxPoint> position = std::nullopt);

  private:
    void on_timeout(wxTimerEvent& event);

    wxWeakRef<wxWindow> parent_;
    wxTimer timer_;
};

}  // namespace chronark
