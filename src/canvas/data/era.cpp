/*
 * Edits one era by replacing its immutable record: change_record copies the record, alters the
 * copy and keeps that, so whoever holds the old record sees no change. The document learns of an
 * edit only when save or delete_item runs its transaction. The overlap code computed here decides
 * how Eras cuts two eras into pieces.
 */
#include "canvas/data/era.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/data/textutils.h"

namespace chronark {

Era::Era(DbToken db, std::optional<Id> id, std::shared_ptr<const ImmutableEra> record)
    : ItemBase(std::move(db), id),
      record_(record ? std::move(record) : std::make_shared<const ImmutableEra>()) {}

std::shared_ptr<Era> Era::duplicate(const DbToken& target) const {
    // Sharing the record is enough, because a later change to either era replaces only its own
    // pointer.
    return ItemArena::make<Era>(target ? target : db_token(), std::nullopt, record_);
}

Era& Era::update(const Time& start, const Time& end, std::string_view name, const Color& color) {
    const TimePeriod period(start, end);
    return change_record([&](ImmutableEra& record) {
        record.time_period = period;
        record.name = std::string(strip_blanks(name));
        record.color = color;
    });
}

void Era::save() {
    MemoryDB& document = checked_db();
    document.transact("Save era",
                      [&](ValueUpdater& updater) { updater.save_era(record_, ensure_id()); });
}

void Era::delete_item() {
    checked_db().transact("Delete era",
                          [&](ValueUpdater& updater) { updater.delete_era(get_id()); });
    // Comes after the transaction, so one that throws leaves the id in place.
    set_id(std::nullopt);
}

Era& Era::set_name(std::string_view name) {
    return change_record(
        [&](ImmutableEra& record) { record.name = std::string(strip_blanks(name)); });
}

Era& Era::set_color(const Color& color) {
    return change_record([&](ImmutableEra& record) { record.color = color; });
}

void Era::set_ends_today(bool ends_today) {
    change_record([&](ImmutableEra& record) { record.ends_today = ends_today; });
}

TimePeriod Era::get_time_period() const {
    return stored_period(record_->time_period);
}

Era& Era::set_time_period(const TimePeriod& period) {
    return change_record([&](ImmutableEra& record) { record.time_period = period; });
}

// Touching is no overlap: with a from 1 to 5, b from 5 to 8 gives 0. For the same a, b from 3 to 8
// gives 1, 1 to 8 gives 2, 1 to 3 gives 3, 1 to 5 gives 4, 3 to 5 gives 5 and 2 to 4 gives 6.
int Era::overlapping(const Era& other) const {
    const Time a_start = get_start_time();
    const Time a_end = get_end_time();
    const Time b_start = other.get_start_time();
    const Time b_end = other.get_end_time();
    if (b_start >= a_end) {
        return 0;
    }
    if (b_start == a_start) {
        return b_end == a_end ? 4 : (b_end > a_end ? 2 : 3);
    }
    return b_end == a_end ? 5 : (b_end > a_end ? 1 : 6);
}

// The ends-today flag takes no part.
bool operator==(const Era& a, const Era& b) {
    return a.get_id() == b.get_id() && a.record_->time_period == b.record_->time_period &&
           a.get_name() == b.get_name() && a.get_color() == b.get_color();
}

bool operator<(const Era& a, const Era& b) {
    return a.get_start_time() < b.get_start_time();
}

}  // namespace chronark
