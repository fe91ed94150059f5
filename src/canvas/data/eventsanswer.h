#pragma once

#include "canvas/data/event.h"
#include "canvas/data/itemarena.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace chronark {

// The events one read answers, in order: the read's objects and one handle to the read's
// item group, which keeps every one of them alive as long as the answer lives. A caller
// that keeps an item beyond the answer takes a handle of its own.
class EventsAnswer {
  public:
    EventsAnswer() = default;
    EventsAnswer(std::shared_ptr<ItemArena> group, std::vector<Event*> items)
        : group_(std::move(group)), items_(std::move(items)) {}

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    // Valid as long as the answer: not offered on a temporary one.
    Event* operator[](std::size_t index) const& { return items_[index]; }
    Event* operator[](std::size_t index) const&& = delete;
    Event* front() const& { return items_.front(); }
    Event* front() const&& = delete;
    Event* back() const& { return items_.back(); }
    Event* back() const&& = delete;
    std::vector<Event*>::const_iterator begin() const& { return items_.begin(); }
    std::vector<Event*>::const_iterator begin() const&& = delete;
    std::vector<Event*>::const_iterator end() const& { return items_.end(); }
    std::vector<Event*>::const_iterator end() const&& = delete;

    // A handle to one item that keeps it alive on its own.
    std::shared_ptr<Event> handle(std::size_t index) const { return {group_, items_[index]}; }
    // A handle to every item, in order.
    std::vector<std::shared_ptr<Event>> handles() const {
        std::vector<std::shared_ptr<Event>> result;
        result.reserve(items_.size());
        for (Event* item : items_) {
            result.emplace_back(group_, item);
        }
        return result;
    }

  private:
    std::shared_ptr<ItemArena> group_;
    std::vector<Event*> items_;
};

}  // namespace chronark
