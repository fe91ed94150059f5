#pragma once

#include <wx/event.h>

namespace chronark {

// The canvas's own events. They carry no data: a handler reads what it needs from the
// canvas. They are queued on the canvas and do not travel to its parents.
class DividerPositionChangedEvent : public wxEvent {
  public:
    DividerPositionChangedEvent();
    wxEvent* Clone() const override { return new DividerPositionChangedEvent(*this); }
};

class ChronarkRedrawnEvent : public wxEvent {
  public:
    ChronarkRedrawnEvent();
    wxEvent* Clone() const override { return new ChronarkRedrawnEvent(*this); }
};

wxDECLARE_EVENT(EVT_DIVIDER_POSITION_CHANGED, DividerPositionChangedEvent);
wxDECLARE_EVENT(EVT_CHRONARK_REDRAWN, ChronarkRedrawnEvent);

DividerPositionChangedEvent* create_divider_position_changed_event();
ChronarkRedrawnEvent* create_chronark_redrawn_event();

}  // namespace chronark
