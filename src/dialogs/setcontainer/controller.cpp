/*
 * Moves events by replacement: each is copied into a new item of the right kind, the old one is
 * deleted and the copy saved. on_init supplies the ids, and on_ok_clicked walks them inside one
 * transaction, counting what it has to leave alone. Moved events therefore are new items, and the
 * ids held here no longer find them.
 */
#include "dialogs/setcontainer/controller.h"

#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "canvas/drawing/viewproperties.h"
#include "dialogs/storedcontainer.h"
#include "general/translation.h"

#include <string>

namespace chronark {
namespace {

// The item's replacement, not stored yet: a sub-event of the container, or a plain event
// for none.
std::shared_ptr<Event> recreated(MemoryDB& db, const Event& item,
                                 const std::shared_ptr<Container>& container) {
    // The cast gives both branches the same pointer type. The sub-event is made without its
    // container, which on_ok_clicked sets later.
    auto made = container ? std::shared_ptr<Event>(db.new_subevent()) : db.new_event();
    const TimePeriod period = item.get_time_period();
    made->update(period.start_time(), period.end_time(), item.get_text(), item.get_category(),
                 item.get_fuzzy(), item.get_locked(), item.get_ends_today(), item.get_fuzzy_start(),
                 item.get_fuzzy_end());
    // update takes a single category, so the further ones are copied separately, as is the data.
    made->set_categories(item.get_categories());
    made->set_whole_data(item.get_whole_data());
    return made;
}

}  // namespace

std::string skipped_items_message(int count) {
    return fill(tr("%d selected items were left as they are: containers and milestones can't be "
                   "put into a container."),
                {std::to_string(count)});
}

void SetContainerDialogController::on_init(MemoryDB& db, ViewProperties& view_properties,
                                           std::vector<Id> selected_event_ids) {
    db_ = &db;
    view_properties_ = &view_properties;
    selected_event_ids_ = std::move(selected_event_ids);
    view_.SetTitle(tr("Set Container on selected events"));
    view_.PopulateContainers();
}

void SetContainerDialogController::on_ok_clicked() {
    const auto container = view_.GetSelectedContainer();
    // Stored outside the transaction below, so the container stays even if moving the events
    // fails.
    if (container && !is_stored_container(*db_, *container)) {
        db_->save_event(container);
    }
    int skipped = 0;
    db_->transact("Set container", [&](auto&) {
        for (const Id id : selected_event_ids_) {
            const auto item = db_->find_event_with_id(id);
            // Covers ids whose item is gone, including a repeated one: the second 4 in 4, 4 finds
            // nothing because the first pass deleted that item. These are not counted as skipped.
            if (!item) {
                continue;
            }
            // With three events, a container and a milestone selected, the three are re-created
            // and the message reports 2.
            if (item->is_container() || item->is_milestone()) {
                ++skipped;
                continue;
            }
            // Copied while the old item is still intact, then the old one is deselected before its
            // deletion. An event already in the chosen container is replaced as well.
            auto made = recreated(*db_, *item, container);
            view_properties_->set_selected(*item, false);
            db_->delete_event(item);
            // Joined to the container only after the old item is deleted, and before the save so
            // that the link is stored with it.
            if (container) {
                made->set_container(container);
            }
            db_->save_event(made);
        }
    });
    if (skipped > 0) {
        view_.DisplayInformationMessage(tr("Set Container on selected events"),
                                        skipped_items_message(skipped));
    }
    view_.EndModalOk();
}

}  // namespace chronark
