#pragma once

#include "canvas/data/event.h"
#include "canvas/data/statecache.h"
#include "db/interface.h"

#include <memory>
#include <vector>

namespace chronark {

class Container;
class Subevent;

// Makes the sub-event objects of a container that a read handed out, when they are first
// needed.
class SubeventMaker {
  public:
    virtual ~SubeventMaker() = default;
    // The sub-events in the shape's order, made in the container's item group.
    virtual std::vector<Subevent*> make_subevents(const Container& container,
                                                  const ContainerShape& shape) = 0;
};

// An event that groups sub-events. Its period spans its sub-events (the stored period counts
// only while it has none) and its sort order is their smallest. It holds its sub-event list
// (links into its own item group) and the container strategy chosen when it was made: the
// extended one when the experimental feature is on, else the default one.
class Container final : public Event {
  public:
    explicit Container(DbToken db = nullptr, std::optional<Id> id = std::nullopt,
                       std::shared_ptr<const ImmutableEvent> record = nullptr);
    // For a read: the container of the shape, whose sub-events the maker makes when they are
    // first needed; until then the period and sort order are worked out from the shape.
    // Whoever holds the object's item group keeps the maker and the shape alive.
    Container(GroupKept<DbToken> db, Id id, const ContainerShape& shape, SubeventMaker& maker,
              bool extended) noexcept
        : Event(db, id, GroupKept<std::shared_ptr<const ImmutableEvent>>{&shape.container}),
          maker_(&maker),
          pending_shape_(&shape),
          extended_(extended) {}
    ~Container() override;

    // The event-shaped working record of a stored container record, and back.
    static std::shared_ptr<const ImmutableEvent> from_record(const ImmutableContainer& record);
    ImmutableContainer container_record() const;

    std::shared_ptr<Event> duplicate(const DbToken& target = nullptr) const override;
    void save() override;
    void delete_item() override;

    std::vector<std::shared_ptr<Subevent>> subevents() const;
    const std::vector<Subevent*>& subevent_list() const { return members(); }
    // For the strategies: the new, sorted list.
    void set_subevent_list(std::vector<Subevent*> subevents);
    // For a read that knows how the strategy arranges them: links the sub-events as they
    // stand, in this order, without running the strategy.
    void attach_arranged(std::vector<Subevent*> subevents);
    // Whether the object was made under the extended container strategy.
    bool extended() const { return extended_; }

    TimePeriod get_time_period() const override;
    Container& set_time_period(const TimePeriod& period) override;
    std::optional<std::int64_t> get_sort_order() const override;
    // Ignored: the sort order comes from the sub-events.
    Container& set_sort_order(std::optional<std::int64_t> sort_order) override;

    void register_subevent(Event& subevent);
    void unregister_subevent(Event& subevent);
    // Runs the strategy for a sub-event whose period changed; returns at once while an
    // update or a join of this container is running.
    void update_container(Subevent& subevent);
    Container& update_properties(std::string_view text,
                                 const std::shared_ptr<Category>& category = nullptr);
    bool allow_ends_today_on_subevents() const;

    bool is_container() const override { return true; }
    std::string kind_name() const override { return "Container"; }
    bool equals(const Event& other) const override;

  protected:
    bool is_fixed(EventField field) const override;

  private:
    // What a container has once sub-events join it or its strategy runs.
    struct Joined {
        std::vector<Subevent*> subevents;
        std::unique_ptr<ContainerStrategy> strategy;
    };

    const std::vector<Subevent*>& members() const;
    // The list as it stands, without making the sub-events of a read.
    const std::vector<Subevent*>& listed() const;
    Joined& joined() const;
    ContainerStrategy& strategy() const;

    // Made on first use, as most containers a read hands out are never looked into.
    mutable std::unique_ptr<Joined> joined_;
    mutable SubeventMaker* maker_ = nullptr;
    mutable const ContainerShape* pending_shape_ = nullptr;
    bool extended_;
    bool updating_ = false;
};

}  // namespace chronark
