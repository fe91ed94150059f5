#pragma once

#include "canvas/data/base.h"
#include "dialogs/setcategory/setcategoryview.h"

#include <vector>

namespace chronark {

class MemoryDB;

// The logic of the set-category dialog. With ids it gives the chosen category to those
// items (the blank entry removes theirs); without, to every item that has none. Either
// way in one "Set category" step.
class SetCategoryDialogController {
  public:
    explicit SetCategoryDialogController(SetCategoryView& view) : view_(view) {}

    // The document must outlive the controller.
    void on_init(MemoryDB& db, std::vector<Id> selected_event_ids);
    void on_ok_clicked();

  private:
    SetCategoryView& view_;
    MemoryDB* db_ = nullptr;
    std::vector<Id> selected_event_ids_;
};

}  // namespace chronark
