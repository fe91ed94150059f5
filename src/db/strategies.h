#pragma once

#include "db/interface.h"

namespace chronark {

// Keeps the sub-events ordered by sort order (unsaved ones last) and, whenever one joins or
// changes its period, moves the others to make room for it, so that they do not overlap.
// The moves change only the sub-event objects; they reach the document when the sub-event
// that caused them is saved, which saves all sub-events of its container. The moves never
// run the strategy again.
class DefaultContainerStrategy : public ContainerStrategy {
  public:
    using ContainerStrategy::ContainerStrategy;

    void register_subevent(Event& subevent) override;
    void unregister_subevent(Event& subevent) override;
    // Leaves and joins again.
    void update(Subevent& subevent) override;
    bool allow_ends_today_on_subevents() const override { return false; }

  protected:
    // Appends the sub-event and re-sorts the list; answers it as a sub-event, or nullptr
    // when it was in the list already. TypeError "Expected Subevent object" for anything but
    // a sub-event.
    Subevent* join(Event& subevent);
};

// Keeps the sub-events ordered and moves nothing: sub-events may overlap, and they may end
// today.
class ExtendedContainerStrategy : public DefaultContainerStrategy {
  public:
    using DefaultContainerStrategy::DefaultContainerStrategy;

    void register_subevent(Event& subevent) override;
    bool allow_ends_today_on_subevents() const override { return true; }
};

}  // namespace chronark
