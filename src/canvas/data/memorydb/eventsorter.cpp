/*
 * Renumbers items by counting on in next_ across lists and nested containers, and picks the events
 * that rows are built from.
 */
#include "canvas/data/memorydb/eventsorter.h"

#include "canvas/data/container.h"
#include "canvas/data/subevent.h"

#include <algorithm>

namespace chronark {

void EventSorter::save_sort_order(const std::vector<std::shared_ptr<Event>>& events) {
    for (const auto& event : events) {
        if (event->is_container()) {
            const auto subevents = static_cast<Container&>(*event).subevents();
            // The recursion goes on with the same next_, and the container takes no number itself:
            // A, a container of B and C, then D become 0, 1, 2 and 3.
            save_sort_order({subevents.begin(), subevents.end()});
            continue;
        }
        // Skipping items that already have their number avoids needless saves.
        if (event->get_sort_order() != next_) {
            event->set_sort_order(next_);
            event->save();
        }
        ++next_;
    }
}

std::vector<std::shared_ptr<Event>> EventSorter::length_sort(
    const std::vector<std::shared_ptr<Event>>& events) {
    std::vector<std::shared_ptr<Event>> result;
    for (const auto& event : events) {
        if (!event->is_subevent() && !event->is_milestone()) {
            result.push_back(event);
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a->length() > b->length(); });
    return result;
}

}  // namespace chronark
