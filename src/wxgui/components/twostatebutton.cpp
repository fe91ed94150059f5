/*
 * Implements a button that swaps between two labels and reports which one was clicked. The
 * displayed label is the whole state: on_click compares it with the two stored texts, queues the
 * matching event and sets the other label.
 */
#include "wxgui/components/twostatebutton.h"

namespace chronark {

wxDEFINE_EVENT(EVT_INITIAL_STATE_CLICKED, InitialStateClickedEvent);
wxDEFINE_EVENT(EVT_SECOND_STATE_CLICKED, SecondStateClickedEvent);

InitialStateClickedEvent::InitialStateClickedEvent(int id)
    : wxEvent(id, EVT_INITIAL_STATE_CLICKED) {}

SecondStateClickedEvent::SecondStateClickedEvent(int id) : wxEvent(id, EVT_SECOND_STATE_CLICKED) {}

TwoStateButton::TwoStateButton(wxWindow* parent, const std::string& initial_state_label,
                               const std::string& second_state_label, const wxSize& size,
                               long style)
    : wxButton(parent, wxID_ANY, wxString::FromUTF8(initial_state_label), wxDefaultPosition, size,
               style),
      initial_state_label_(wxString::FromUTF8(initial_state_label)),
      second_state_label_(wxString::FromUTF8(second_state_label)) {
    Bind(wxEVT_BUTTON, &TwoStateButton::on_click, this);
}

// Lets a handler be bound by the event's name instead of its type; an unknown name gives none.
std::optional<wxEventType> TwoStateButton::published_event(std::string_view binder) const {
    if (binder == "EVT_INITIAL_STATE_CLICKED") {
        return EVT_INITIAL_STATE_CLICKED;
    }
    if (binder == "EVT_SECOND_STATE_CLICKED") {
        return EVT_SECOND_STATE_CLICKED;
    }
    return std::nullopt;
}

void TwoStateButton::on_click(wxCommandEvent&) {
    // With a label set from outside that matches neither text, a click does nothing.
    if (GetLabel() == initial_state_label_) {
        // wxQueueEvent takes ownership of the event and delivers it later, so a handler already
        // sees the new label.
        wxQueueEvent(this, new InitialStateClickedEvent(GetId()));
        SetLabel(second_state_label_);
    } else if (GetLabel() == second_state_label_) {
        wxQueueEvent(this, new SecondStateClickedEvent(GetId()));
        SetLabel(initial_state_label_);
    }
}

}  // namespace chronark
