#pragma once

namespace chronark {

class Container;
class Event;
class Subevent;

// The rules by which a container keeps its sub-events in order and, by default, apart. Each
// container owns one, chosen when the container object is made, and the strategy lives no
// longer than its container. It works on the container's sub-event list, which it replaces
// by a new, sorted list whenever a sub-event joins, and keeps no data of its own.
class ContainerStrategy {
  public:
    explicit ContainerStrategy(Container& container) : container_(container) {}
    virtual ~ContainerStrategy() = default;
    ContainerStrategy(const ContainerStrategy&) = delete;
    ContainerStrategy& operator=(const ContainerStrategy&) = delete;

    // The sub-event joins the list; TypeError "Expected Subevent object" for anything but a
    // sub-event. Joining an object that is in the list already changes nothing.
    virtual void register_subevent(Event& subevent) = 0;
    // The sub-event leaves the list; nothing happens when the list does not hold it.
    virtual void unregister_subevent(Event& subevent) = 0;
    // The sub-event's period has changed.
    virtual void update(Subevent& subevent) = 0;
    // Whether the event editor may offer the ends-today flag for the sub-events.
    virtual bool allow_ends_today_on_subevents() const = 0;

  protected:
    Container& container() const { return container_; }

  private:
    Container& container_;
};

}  // namespace chronark
