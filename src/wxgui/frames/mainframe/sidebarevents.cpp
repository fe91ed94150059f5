/*
 * Defines the two event types and ties each event class to its type and payload, which the copy
 * made by Clone carries along.
 */
#include "wxgui/frames/mainframe/sidebarevents.h"

namespace chronark {

wxDEFINE_EVENT(EVT_CATS_VIEW_CHANGED, CatsViewChangedEvent);
wxDEFINE_EVENT(EVT_LABELS_CHANGED, LabelsChangedEvent);

CatsViewChangedEvent::CatsViewChangedEvent(bool is_checked)
    : wxCommandEvent(EVT_CATS_VIEW_CHANGED), is_checked_(is_checked) {}

LabelsChangedEvent::LabelsChangedEvent(LabelFilter filter_labels_controller)
    : wxCommandEvent(EVT_LABELS_CHANGED), filter_(std::move(filter_labels_controller)) {}

}  // namespace chronark
