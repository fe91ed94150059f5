/*
 * Gives each of the two canvas events its own type tag, which its constructor passes to wxEvent
 * for matching handlers; the create functions return heap objects that the caller owns.
 */
#include "wxgui/canvas/events.h"

namespace chronark {

wxDEFINE_EVENT(EVT_DIVIDER_POSITION_CHANGED, DividerPositionChangedEvent);
wxDEFINE_EVENT(EVT_CHRONARK_REDRAWN, ChronarkRedrawnEvent);

DividerPositionChangedEvent::DividerPositionChangedEvent()
    : wxEvent(wxID_ANY, EVT_DIVIDER_POSITION_CHANGED) {}

ChronarkRedrawnEvent::ChronarkRedrawnEvent() : wxEvent(wxID_ANY, EVT_CHRONARK_REDRAWN) {}

DividerPositionChangedEvent* create_divider_position_changed_event() {
    return new DividerPositionChangedEvent();
}

ChronarkRedrawnEvent* create_chronark_redrawn_event() {
    return new ChronarkRedrawnEvent();
}

}  // namespace chronark
