/*
 * Holds a milestone in the shape of an event while it is worked on, and turns it into a milestone
 * record when it is stored. The constructor starts from a given record or from a default
 * milestone. Saving and deleting each run as one named transaction of the document and then leave
 * the object's own id and sort order in step with the store.
 */
#include "canvas/data/milestone.h"

#include "canvas/data/memorydb/db.h"

namespace chronark {

Milestone::Milestone(DbToken db, std::optional<Id> id, std::shared_ptr<const ImmutableEvent> record)
    : Event(std::move(db), id, record ? std::move(record) : from_record(ImmutableMilestone{})) {}

// Must mirror milestone_record: a field copied in only one of the two is lost on the way through
// the store.
std::shared_ptr<const ImmutableEvent> Milestone::from_record(const ImmutableMilestone& record) {
    auto event = std::make_shared<ImmutableEvent>();
    copy_shared_fields(record, *event);
    event->default_color = record.default_color;
    event->sort_order = record.sort_order;
    return event;
}

ImmutableMilestone Milestone::milestone_record() const {
    const ImmutableEvent event = linked_record();
    ImmutableMilestone record;
    copy_shared_fields(event, record);
    record.default_color = event.default_color;
    record.sort_order = event.sort_order;
    return record;
}

std::shared_ptr<Event> Milestone::duplicate(const DbToken& target) const {
    // The copy has no id, so it counts as a new item. Without a target it belongs to this
    // milestone's own document.
    auto copy =
        ItemArena::make<Milestone>(target ? target : db_token(), std::nullopt, record_ptr());
    copy_links_into(*copy);
    return copy;
}

void Milestone::save() {
    MemoryDB& document = checked_db();
    ImmutableMilestone record = milestone_record();
    // A milestone saved for the first time goes last: if the highest order is 7, it gets 8. The
    // order is also set on this object, so that a later save keeps it.
    if (!record.sort_order) {
        record.sort_order = document.get_max_sort_order() + 1;
        set_sort_order(record.sort_order);
    }
    auto stored = std::make_shared<const ImmutableMilestone>(std::move(record));
    document.transact("Save milestone",
                      [&](ValueUpdater& updater) { updater.save_milestone(stored, ensure_id()); });
}

void Milestone::delete_item() {
    checked_db().transact("Delete milestone",
                          [&](ValueUpdater& updater) { updater.delete_milestone(get_id()); });
    // Cleared only after the transaction, which needs the id to find the record. If the
    // transaction throws, the id stays.
    set_id(std::nullopt);
}

// The fields listed as true are those a milestone does not let vary; the default colour stays open
// to change.
bool Milestone::is_fixed(EventField field) const {
    switch (field) {
        case EventField::fuzzy:
        case EventField::fuzzy_start:
        case EventField::fuzzy_end:
        case EventField::locked:
        case EventField::ends_today:
        case EventField::progress:
        case EventField::alert:
        case EventField::hyperlink:
        case EventField::icon:
        case EventField::labels:
            return true;
        case EventField::default_color:
            return false;
    }
    return false;
}

}  // namespace chronark
