#include "db/strategies.h"

#include "canvas/data/container.h"
#include "canvas/data/subevent.h"
#include "general/errors.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace chronark {

namespace {

// Saved sub-events first, ascending by sort order, then the unsaved ones; ties keep their
// list order.
void sort_subevents(std::vector<Subevent*>& subevents) {
    std::stable_sort(subevents.begin(), subevents.end(), [](const Subevent* a, const Subevent* b) {
        const auto x = a->get_sort_order();
        const auto y = b->get_sort_order();
        if (x && y) {
            return *x < *y;
        }
        return x.has_value() && !y.has_value();
    });
}

// Moves every sub-event that the test picks, each judged by its period before its move.
template <typename Test>
void move_each(const std::vector<Subevent*>& subevents, const Delta& delta, Test&& picked) {
    for (Subevent* subevent : subevents) {
        if (picked(*subevent)) {
            subevent->move_delta(delta);
        }
    }
}

// Makes room for `added` among the others of the list; periods are closed. The moves keep
// every period's length.
void make_room_for(const Subevent& added, const std::vector<Subevent*>& list) {
    const Time n_start = added.get_start_time();
    const Time n_end = added.get_end_time();
    std::vector<Subevent*> others;
    for (Subevent* member : list) {
        if (member != &added) {
            others.push_back(member);
        }
    }

    // A sub-event that covers the new one moves aside by the shorter of the two ways,
    // together with everything that starts on that side of it.
    const auto cover = std::find_if(others.begin(), others.end(), [&](const Subevent* e) {
        return e->get_start_time() <= n_start && e->get_end_time() >= n_end;
    });
    if (cover != others.end()) {
        const Time e_start = (*cover)->get_start_time();
        const Time e_end = (*cover)->get_end_time();
        if (n_start - e_start > e_end - n_end) {
            const Delta d = e_end - n_start;
            move_each(others, -d, [&](const Subevent& o) { return o.get_start_time() <= e_start; });
        } else {
            const Delta d = n_end - e_start;
            move_each(others, d, [&](const Subevent& o) { return o.get_start_time() >= e_start; });
        }
        return;
    }

    const auto within = [&](const Time& time) { return n_start <= time && time <= n_end; };
    std::vector<Subevent*> overlapping;
    for (Subevent* other : others) {
        if (within(other->get_start_time()) || within(other->get_end_time())) {
            overlapping.push_back(other);
        }
    }
    if (overlapping.empty()) {
        return;
    }
    // Overlaps within the first fifth of the new one go left, the others right.
    const Time threshold = n_start + added.length() * Number(0.2);
    const auto left = std::find_if(overlapping.begin(), overlapping.end(), [&](const Subevent* e) {
        const Time e_end = e->get_end_time();
        return (n_start <= e_end && e_end <= threshold) ||
               (e->get_start_time() <= n_start && e_end > threshold);
    });
    if (left != overlapping.end()) {
        const Delta d = (*left)->get_end_time() - n_start;
        move_each(others, -d, [&](const Subevent& o) { return o.get_start_time() <= threshold; });
    }
    std::optional<Time> earliest;
    for (const Subevent* member : overlapping) {
        const Time start = member->get_start_time();
        const bool point_before_threshold = !member->is_period() && start < threshold;
        if (within(start) && !point_before_threshold && (!earliest || start < *earliest)) {
            earliest = start;
        }
    }
    if (earliest) {
        const Time s = *earliest;
        move_each(others, n_end - s, [&](const Subevent& o) { return o.get_start_time() >= s; });
    }
}

}  // namespace

Subevent* DefaultContainerStrategy::join(Event& event) {
    auto* subevent = dynamic_cast<Subevent*>(&event);
    if (subevent == nullptr) {
        throw TypeError("Expected Subevent object");
    }
    std::vector<Subevent*> list = container().subevent_list();
    if (std::find(list.begin(), list.end(), subevent) != list.end()) {
        return nullptr;
    }
    list.push_back(subevent);
    sort_subevents(list);
    container().set_subevent_list(std::move(list));
    return subevent;
}

void DefaultContainerStrategy::register_subevent(Event& event) {
    const Subevent* added = join(event);
    const auto& list = container().subevent_list();
    if (added != nullptr && list.size() > 1) {
        make_room_for(*added, list);
    }
}

void DefaultContainerStrategy::unregister_subevent(Event& subevent) {
    std::vector<Subevent*> list = container().subevent_list();
    if (std::find(list.begin(), list.end(), &subevent) == list.end()) {
        return;
    }
    list.erase(std::find_if(list.begin(), list.end(), [&](const Subevent* member) {
        return member == &subevent || *member == subevent;
    }));
    container().set_subevent_list(std::move(list));
}

void DefaultContainerStrategy::update(Subevent& subevent) {
    unregister_subevent(subevent);
    register_subevent(subevent);
}

void ExtendedContainerStrategy::register_subevent(Event& event) {
    join(event);
}

}  // namespace chronark
