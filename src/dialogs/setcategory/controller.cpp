/*
 * Gives one category to a set of events, which on_init fixes for the whole session. An empty id
 * list is not an empty job: it switches title, check and loop to the events without a category.
 */
#include "dialogs/setcategory/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "general/translation.h"

namespace chronark {

void SetCategoryDialogController::on_init(MemoryDB& db, std::vector<Id> selected_event_ids) {
    db_ = &db;
    selected_event_ids_ = std::move(selected_event_ids);
    view_.SetTitle(selected_event_ids_.empty() ? tr("Set Category on events without category")
                                               : tr("Set Category on selected events"));
    view_.PopulateCategories();
}

void SetCategoryDialogController::on_ok_clicked() {
    const auto category = view_.GetSelectedCategory();
    // The blank entry is refused only without ids, where it would give no category to events that
    // have none. With ids it is a valid choice.
    if (!category && selected_event_ids_.empty()) {
        view_.DisplayErrorMessage(tr("You must select a category!"));
        return;
    }
    // One transaction covers the whole loop, so the changes to many events form a single step.
    db_->transact("Set category", [&](auto&) {
        if (selected_event_ids_.empty()) {
            for (const auto& item : db_->get_all_events()) {
                if (!item->get_category()) {
                    item->set_category(category);
                    db_->save_event(item);
                }
            }
            return;
        }
        for (const Id id : selected_event_ids_) {
            // An id that no longer belongs to an item is passed over silently.
            if (const auto item = db_->find_event_with_id(id)) {
                item->set_category(category);
                db_->save_event(item);
            }
        }
    });
    view_.EndModalOk();
}

}  // namespace chronark
