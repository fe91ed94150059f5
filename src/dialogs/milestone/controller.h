#pragma once

#include "dialogs/milestone/milestoneview.h"

#include <memory>

namespace chronark {

class MemoryDB;
class Milestone;

// The logic of the milestone editor: shows a milestone (a new one at the calendar's now
// when none is given) and stores what the dialog holds in one "Save milestone" step.
class EditMilestoneDialogController {
  public:
    explicit EditMilestoneDialogController(MilestoneEditorView& view) : view_(view) {}

    // The document must outlive the controller.
    void on_init(MemoryDB& db, std::shared_ptr<Milestone> milestone);
    void on_ok_clicked();

    const std::shared_ptr<Milestone>& milestone() const { return milestone_; }

  private:
    MilestoneEditorView& view_;
    MemoryDB* db_ = nullptr;
    std::shared_ptr<Milestone> milestone_;
};

}  // namespace chronark
