#pragma once

#include "canvas/data/base.h"
#include "dialogs/setcontainer/setcontainerview.h"

#include <vector>

namespace chronark {

class MemoryDB;
class ViewProperties;

// The logic of the set-container dialog: re-creates each selected event as a sub-event of
// the chosen container (as a plain event for the blank entry), with its texts, times,
// flags, categories and data, in one "Set container" step; a container made on the spot is
// stored just before, as a step of its own. Containers and milestones cannot go into a
// container (the chosen one among them would be deleted under its new members): they are
// left as they are, and a box says how many.
class SetContainerDialogController {
  public:
    explicit SetContainerDialogController(SetContainerView& view) : view_(view) {}

    // The document and the view state must outlive the controller.
    void on_init(MemoryDB& db, ViewProperties& view_properties, std::vector<Id> selected_event_ids);
    void on_ok_clicked();

  private:
    SetContainerView& view_;
    MemoryDB* db_ = nullptr;
    ViewProperties* view_properties_ = nullptr;
    std::vector<Id> selected_event_ids_;
};

}  // namespace chronark
