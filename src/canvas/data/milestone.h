#pragma once

#include "canvas/data/event.h"

namespace chronark {

// A point drawn on the time scale with a one-character label.
class Milestone : public Event {
  public:
    explicit Milestone(DbToken db = nullptr, std::optional<Id> id = std::nullopt,
                       std::shared_ptr<const ImmutableEvent> record = nullptr);

    // The event-shaped working record of a stored milestone record, and back.
    static std::shared_ptr<const ImmutableEvent> from_record(const ImmutableMilestone& record);
    ImmutableMilestone milestone_record() const;

    std::shared_ptr<Event> duplicate(const DbToken& target = nullptr) const override;
    void save() override;
    void delete_item() override;
    Time get_time() const { return get_start_time(); }

    bool is_milestone() const override { return true; }
    std::string kind_name() const override { return "Milestone"; }

  protected:
    bool is_fixed(EventField field) const override;
};

}  // namespace chronark
