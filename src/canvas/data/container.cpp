/*
 * Implements an event whose period and sort order are derived from its sub-events. A container
 * from a read starts with a maker and a shape and answers from the shape until members() has the
 * maker build the real sub-events; from then on the list is the source. Joins, departures and
 * period changes are passed to a strategy created on first use, and a flag stops the changes it
 * makes during a join or an update from starting another run.
 */
#include "canvas/data/container.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "db/strategies.h"
#include "features/experimental/experimentalfeatures.h"

#include <algorithm>

namespace chronark {

namespace {

// Sets a flag for the life of a scope, also when the scope ends by an exception.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    // Resets to false rather than to the earlier value, so a nested scope on the same flag would
    // end the outer one's protection early.
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

Container::Container(DbToken db, std::optional<Id> id, std::shared_ptr<const ImmutableEvent> record)
    : Event(std::move(db), id, std::move(record)),
      extended_(EXTENDED_CONTAINER_STRATEGY().enabled()) {}

Container::~Container() = default;

Container::Joined& Container::joined() const {
    if (!joined_) {
        joined_ = std::make_unique<Joined>();
        ItemArena::came_to_own(const_cast<Container&>(*this));
    }
    return *joined_;
}

const std::vector<Subevent*>& Container::listed() const {
    // Containers without joined data share this one empty list, so looking at them allocates
    // nothing.
    static const std::vector<Subevent*> kNone;
    return joined_ ? joined_->subevents : kNone;
}

ContainerStrategy& Container::strategy() const {
    // Creating the strategy also creates the joined data, but does not make the sub-events still
    // pending from a read.
    std::unique_ptr<ContainerStrategy>& strategy = joined().strategy;
    if (!strategy) {
        // The object is never const itself: the strategy moves its sub-events.
        auto& self = const_cast<Container&>(*this);
        if (extended_) {
            strategy = std::make_unique<ExtendedContainerStrategy>(self);
        } else {
            strategy = std::make_unique<DefaultContainerStrategy>(self);
        }
    }
    return *strategy;
}

const std::vector<Subevent*>& Container::members() const {
    if (maker_) {
        SubeventMaker* maker = maker_;
        const ContainerShape* shape = pending_shape_;
        // Both pointers are cleared before the maker runs, so a call back into members() during
        // the making returns the current list instead of starting again.
        maker_ = nullptr;
        pending_shape_ = nullptr;
        // The object is never const itself: its sub-events link back to it.
        const_cast<Container&>(*this).attach_arranged(maker->make_subevents(*this, *shape));
    }
    return listed();
}

void Container::set_subevent_list(std::vector<Subevent*> subevents) {
    // Uses up a pending maker first. Otherwise the next members() call would overwrite the new
    // list, and the period would still come from the old shape.
    members();
    joined().subevents = std::move(subevents);
}

std::shared_ptr<const ImmutableEvent> Container::from_record(const ImmutableContainer& record) {
    auto event = std::make_shared<ImmutableEvent>();
    copy_shared_fields(record, *event);
    return event;
}

ImmutableContainer Container::container_record() const {
    ImmutableContainer record;
    copy_shared_fields(linked_record(), record);
    return record;
}

std::shared_ptr<Event> Container::duplicate(const DbToken& target) const {
    // The copy goes through the ordinary constructor, so it picks its strategy kind from the
    // current setting, not from this container.
    auto copy =
        ItemArena::make<Container>(target ? target : db_token(), std::nullopt, record_ptr());
    copy_links_into(*copy);
    return copy;
}

void Container::save() {
    MemoryDB& document = checked_db();
    auto record = std::make_shared<const ImmutableContainer>(container_record());
    document.transact("Save container",
                      [&](ValueUpdater& updater) { updater.save_container(record, ensure_id()); });
}

void Container::delete_item() {
    checked_db().transact("Delete container",
                          [&](ValueUpdater& updater) { updater.delete_container(get_id()); });
    set_id(std::nullopt);
}

std::vector<std::shared_ptr<Subevent>> Container::subevents() const {
    std::vector<std::shared_ptr<Subevent>> result;
    for (Subevent* subevent : members()) {
        result.push_back(ItemArena::handle(subevent));
    }
    return result;
}

void Container::attach_arranged(std::vector<Subevent*> subevents) {
    for (Subevent* subevent : subevents) {
        // Each sub-event needs its link back to this container as well as its place in the list.
        subevent->link_arranged(*this);
    }
    joined().subevents = std::move(subevents);
}

TimePeriod Container::get_time_period() const {
    if (pending_shape_) {
        // Answers without making any sub-event; the stored period is handed to the shape as input.
        return pending_shape_->period(Event::get_time_period());
    }
    const std::vector<Subevent*>& subevents = listed();
    // The stored period stands in for an empty list, which also keeps front() below valid.
    if (subevents.empty()) {
        return Event::get_time_period();
    }
    Time start = subevents.front()->get_start_time();
    Time end = subevents.front()->get_end_time();
    // Start and end are sought separately, as the latest end need not belong to the last
    // sub-event: 1 to 9 and 2 to 5 give 1 to 9.
    for (const Subevent* subevent : subevents) {
        start = std::min(start, subevent->get_start_time());
        end = std::max(end, subevent->get_end_time());
    }
    return TimePeriod(start, end);
}

Container& Container::set_time_period(const TimePeriod& period) {
    // Changes the stored period only; it moves no sub-events and stays hidden while there are
    // some.
    Event::set_time_period(period);
    return *this;
}

std::optional<std::int64_t> Container::get_sort_order() const {
    if (pending_shape_) {
        return pending_shape_->sort_order;
    }
    std::optional<std::int64_t> smallest;
    for (const Subevent* subevent : listed()) {
        const auto order = subevent->get_sort_order();
        // Sub-events without an order are passed over: none, 4 and 2 give 2. If no sub-event has
        // one, the result is 0.
        if (order && (!smallest || *order < *smallest)) {
            smallest = order;
        }
    }
    return smallest.value_or(0);
}

Container& Container::set_sort_order(std::optional<std::int64_t>) {
    return *this;
}

void Container::register_subevent(Event& subevent) {
    // Arranging the newcomer can change the periods of other sub-events; the flag makes the
    // resulting update_container() calls return at once.
    const FlagScope running(updating_);
    strategy().register_subevent(subevent);
}

void Container::unregister_subevent(Event& subevent) {
    strategy().unregister_subevent(subevent);
}

void Container::update_container(Subevent& subevent) {
    // This check must come before the scope below, whose end would clear the flag of the run
    // already in progress.
    if (updating_) {
        return;
    }
    const FlagScope running(updating_);
    strategy().update(subevent);
}

Container& Container::update_properties(std::string_view text,
                                        const std::shared_ptr<Category>& category) {
    set_text(text);
    set_category(category);
    return *this;
}

bool Container::allow_ends_today_on_subevents() const {
    return strategy().allow_ends_today_on_subevents();
}

bool Container::equals(const Event& other) const {
    return other.is_container() && Event::equals(other);
}

bool Container::is_fixed(EventField field) const {
    // There is no default label, so a field not listed, including one added to the enum later,
    // counts as not fixed.
    switch (field) {
        case EventField::fuzzy:
        case EventField::fuzzy_start:
        case EventField::fuzzy_end:
        case EventField::locked:
        case EventField::ends_today:
        case EventField::icon:
        case EventField::hyperlink:
        case EventField::alert:
        case EventField::progress:
        case EventField::labels:
        case EventField::default_color:
            return true;
    }
    return false;
}

}  // namespace chronark
