#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace chronark {

class Event;

// Gives out sort orders again, from 0, to the lists handed to it in turn. Callers run it
// inside one open transaction, so that all its saves form one history step.
class EventSorter {
  public:
    // In list order: a container numbers its sub-events at its place; any other item takes
    // the next number and is saved when its sort order differs.
    void save_sort_order(const std::vector<std::shared_ptr<Event>>& events);

    // The items that are neither sub-events nor milestones, longest first; equal lengths
    // keep their order.
    static std::vector<std::shared_ptr<Event>> length_sort(
        const std::vector<std::shared_ptr<Event>>& events);

  private:
    std::int64_t next_ = 0;
};

}  // namespace chronark
