#pragma once

#include "canvas/data/event.h"

namespace chronark {

// An event inside a container. Changing its period runs the container's strategy; saving it
// saves every sub-event of its container in one history step. Unless the extended container
// strategy was on when the object was made, it behaves as unlocked, so that its container
// can move it; its stored locked flag is kept as it is all the same and reaches the file
// unchanged.
class Subevent : public Event {
  public:
    explicit Subevent(DbToken db = nullptr, std::optional<Id> id = std::nullopt,
                      std::shared_ptr<const ImmutableEvent> record = nullptr);
    // For a read, as Event's; made for a container that was made under the extended strategy
    // or not.
    Subevent(GroupKept<DbToken> db, Id id, GroupKept<std::shared_ptr<const ImmutableEvent>> record,
             bool extended);

    std::shared_ptr<Event> duplicate(const DbToken& target = nullptr) const override;
    void save() override { save(true); }
    // With save_all_subevents and a container, saves all of the container's sub-events
    // (this one included) in one transaction "Save event"; the container must be saved.
    void save(bool save_all_subevents);

    Subevent& set_time_period(const TimePeriod& period) override;
    // Links the container only; see Container::attach_arranged.
    void link_arranged(Container& container) { link_container(&container); }
    bool get_locked() const override;

    bool is_subevent() const override { return true; }
    std::string kind_name() const override { return "Subevent"; }
    bool equals(const Event& other) const override;

  private:
    bool lock_honoured_;
};

}  // namespace chronark
