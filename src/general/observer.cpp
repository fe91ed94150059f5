/*
 * Keeps callback registrations and calls them when a change is reported. The observable owns the
 * registry, while a subscription holds only a weak pointer and an id, so either may go first.
 * Entries are shared between the registry and the copies a notification walks, and their alive
 * flag tells that walk about removals made meanwhile.
 */
#include "general/observer.h"

#include <algorithm>

namespace chronark {
namespace observer_detail {

struct Entry {
    std::uint64_t id = 0;
    bool alive = true;
    // Listener entries: specific ones match `value`, the others every change.
    bool specific = false;
    StateChange value;
    std::function<void()> listener;
    std::function<void(const StateChange&)> observer;
};

struct Registry {
    std::uint64_t next_id = 1;
    std::vector<std::shared_ptr<Entry>> listeners;
    std::vector<std::shared_ptr<Entry>> observers;

    std::uint64_t add(std::vector<std::shared_ptr<Entry>>& list, Entry entry) {
        entry.id = next_id++;
        list.push_back(std::make_shared<Entry>(std::move(entry)));
        return list.back()->id;
    }

    // Both lists draw ids from one counter, so an id matches at most one entry and the search can
    // stop there. Counting starts at 1, so id 0 matches nothing.
    void remove(std::uint64_t id) {
        for (auto* list : {&listeners, &observers}) {
            auto found = std::find_if(list->begin(), list->end(),
                                      [id](const auto& entry) { return entry->id == id; });
            if (found != list->end()) {
                (*found)->alive = false;
                // The flag has to be cleared before this, as erasing invalidates the iterator.
                list->erase(found);
                return;
            }
        }
    }
};

}  // namespace observer_detail

Subscription::~Subscription() {
    reset();
}

// The source is left with an empty pointer and id 0, so its destructor removes nothing.
Subscription::Subscription(Subscription&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Without this the entry held so far would stay registered with no subscription left to
        // remove it.
        reset();
        registry_ = std::move(other.registry_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::reset() {
    if (auto registry = registry_.lock()) {
        registry->remove(id_);
    }
    registry_.reset();
    id_ = 0;
}

bool Subscription::active() const {
    return !registry_.expired();
}

Observable::Observable() : registry_(std::make_shared<observer_detail::Registry>()) {}

Observable::~Observable() {
    // A walk under way when the observable goes away calls nothing more.
    for (auto* list : {&registry_->listeners, &registry_->observers}) {
        // Copies held by a running walk keep these entries alive after the registry is gone, so
        // the flag still reaches it.
        for (const auto& entry : *list) {
            entry->alive = false;
        }
    }
}

Subscription Observable::listen_for(StateChange state_change, std::function<void()> callback) {
    observer_detail::Entry entry;
    entry.specific = true;
    entry.value = std::move(state_change);
    entry.listener = std::move(callback);
    return {registry_, registry_->add(registry_->listeners, std::move(entry))};
}

Subscription Observable::listen_for_any(std::function<void()> callback) {
    observer_detail::Entry entry;
    entry.listener = std::move(callback);
    return {registry_, registry_->add(registry_->listeners, std::move(entry))};
}

Subscription Observable::register_observer(std::function<void(const StateChange&)> callback) {
    observer_detail::Entry entry;
    entry.observer = std::move(callback);
    return {registry_, registry_->add(registry_->observers, std::move(entry))};
}

void Observable::notify(const StateChange& state_change) {
    // Copies: callbacks may change the lists, or destroy this object, during the walk.
    const auto listeners = registry_->listeners;
    const auto observers = registry_->observers;
    const StateChange change = state_change;
    for (const auto& entry : listeners) {
        // A listener for 3 runs on change 3, but not on 4 or on the text "3". The flag is read
        // just before the call, so a removal by an earlier callback counts, while an entry added
        // during the walk waits for the next notification.
        if (entry->alive && (!entry->specific || entry->value == change)) {
            entry->listener();
        }
    }
    for (const auto& entry : observers) {
        if (entry->alive) {
            entry->observer(change);
        }
    }
}

}  // namespace chronark
