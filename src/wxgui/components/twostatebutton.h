#pragma once

#include "drassel/components.h"

#include <wx/button.h>

#include <string>

namespace chronark {

// Posted to a TwoStateButton when it is clicked while showing its first label, or its
// second one. Not command events: they stay with the button.
class InitialStateClickedEvent : public wxEvent {
  public:
    explicit InitialStateClickedEvent(int id = wxID_ANY);
    wxEvent* Clone() const override { return new InitialStateClickedEvent(*this); }
};

class SecondStateClickedEvent : public wxEvent {
  public:
    explicit SecondStateClickedEvent(int id = wxID_ANY);
    wxEvent* Clone() const override { return new SecondStateClickedEvent(*this); }
};

wxDECLARE_EVENT(EVT_INITIAL_STATE_CLICKED, InitialStateClickedEvent);
wxDECLARE_EVENT(EVT_SECOND_STATE_CLICKED, SecondStateClickedEvent);

// A button that alternates between two labels; each click posts the event of the label it
// showed, then shows the other one.
class TwoStateButton : public wxButton, public drassel::PublishesEvents {
  public:
    TwoStateButton(wxWindow* parent, const std::string& initial_state_label,
                   const std::string& second_state_label, const wxSize& size = wxDefaultSize,
                   long style = 0);

    std::optional<wxEventType> published_event(std::string_view binder) const override;

  private:
    void on_click(wxCommandEvent& event);

    wxString initial_state_label_;
    wxString second_state_label_;
};

}  // namespace chronark
