#pragma once

#include "canvas/drawing/viewproperties.h"

#include <wx/event.h>

namespace chronark {

// Sent by the sidebar when its box "View Categories Individually" changes; travels up the
// window hierarchy to the main window.
class CatsViewChangedEvent : public wxCommandEvent {
  public:
    explicit CatsViewChangedEvent(bool is_checked);
    wxEvent* Clone() const override { return new CatsViewChangedEvent(*this); }
    bool is_checked() const { return is_checked_; }

  private:
    bool is_checked_;
};

// Sent by the label filter with the filter to install; travels up to the main window.
class LabelsChangedEvent : public wxCommandEvent {
  public:
    explicit LabelsChangedEvent(LabelFilter filter_labels_controller);
    wxEvent* Clone() const override { return new LabelsChangedEvent(*this); }
    const LabelFilter& filter_labels_controller() const { return filter_; }

  private:
    LabelFilter filter_;
};

wxDECLARE_EVENT(EVT_CATS_VIEW_CHANGED, CatsViewChangedEvent);
wxDECLARE_EVENT(EVT_LABELS_CHANGED, LabelsChangedEvent);

}  // namespace chronark
