/*
 * Ties an event to its container: a new period goes to the event first and then to the container,
 * and a save can cover the container's whole sub-event list. Whether the locked flag counts is
 * fixed at construction, from the current setting or from the caller's argument, so a later switch
 * leaves existing objects as they are.
 */
#include "canvas/data/subevent.h"

#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "features/experimental/experimentalfeatures.h"

namespace chronark {

Subevent::Subevent(DbToken db, std::optional<Id> id, std::shared_ptr<const ImmutableEvent> record)
    : Event(std::move(db), id, std::move(record)),
      lock_honoured_(EXTENDED_CONTAINER_STRATEGY().enabled()) {}

Subevent::Subevent(GroupKept<DbToken> db, Id id,
                   GroupKept<std::shared_ptr<const ImmutableEvent>> record, bool extended)
    : Event(db, id, record), lock_honoured_(extended) {}

std::shared_ptr<Event> Subevent::duplicate(const DbToken& target) const {
    // The copy has no id, and it reads the strategy setting anew instead of taking over this
    // object's lock_honoured_.
    auto copy = ItemArena::make<Subevent>(target ? target : db_token(), std::nullopt, record_ptr());
    copy_links_into(*copy);
    return copy;
}

void Subevent::save(bool save_all_subevents) {
    MemoryDB& document = checked_db();
    Container* container = container_link();
    document.transact("Save event", [&](ValueUpdater&) {
        if (save_all_subevents && container != nullptr) {
            for (Subevent* subevent : container->subevent_list()) {
                subevent->set_db(container->db_token());
                // A sibling the document holds as it stands needs no second save.
                if (subevent == this || !subevent->stored_as_is()) {
                    // Passing false takes the other branch, so the recursion ends after one level.
                    subevent->save(false);
                }
            }
        } else {
            save_as_event();
        }
    });
}

Subevent& Subevent::set_time_period(const TimePeriod& period) {
    // The period must be in place before the container is told, because update_container receives
    // this object itself.
    Event::set_time_period(period);
    if (Container* container = container_link()) {
        container->update_container(*this);
    }
    return *this;
}

bool Subevent::get_locked() const {
    return lock_honoured_ && Event::get_locked();
}

bool Subevent::equals(const Event& other) const {
    return other.is_subevent() && Event::equals(other);
}

}  // namespace chronark
