/*
 * Answers questions about the picture last painted: which event or balloon lies at a point, where
 * an event's box is, which time an x stands for and where a time snaps to. Nearly all of it is
 * read from the kept scene, while balloons have their own list. Without a scene the event lookups
 * report nothing; get_time and the two period helpers at the end need one, and those helpers also
 * need the surface, which is held only during a paint.
 */
#include "canvas/data/base.h"
#include "canvas/data/event.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/viewproperties.h"

#include <algorithm>
#include <cmath>

namespace chronark {

Time DefaultDrawingAlgorithm::get_time(std::int64_t x) const {
    return scene_->get_time(x);
}

std::shared_ptr<Event> DefaultDrawingAlgorithm::event_at(std::int64_t x, std::int64_t y) const {
    return event_at(x, y, false);
}

// Searches from the back of event_data, so where boxes overlap the last entry wins. It also stores
// on the event how far along its length the cursor is, so the query changes the event although the
// method is const.
std::shared_ptr<Event> DefaultDrawingAlgorithm::event_at(std::int64_t x, std::int64_t y,
                                                         bool) const {
    if (!scene_) {
        return nullptr;
    }
    for (auto it = scene_->event_data.rbegin(); it != scene_->event_data.rend(); ++it) {
        if (!it->box_rect.contains(x, y)) {
            continue;
        }
        Event& event = *it->event;
        const double length =
            std::abs(scene_->distance_between_times(event.get_start_time(), event.get_end_time()));
        // A zero or non-finite length gives no usable fraction, so a factor left from an earlier
        // query is cleared.
        if (length == 0 || !std::isfinite(length)) {
            event.set_horizontal_mouse_position_factor(std::nullopt);
        } else {
            // With the cursor 50 from the start and a length of 200 the factor is 0.25.
            const double to_cursor =
                std::abs(scene_->distance_between_times(event.get_start_time(), get_time(x)));
            event.set_horizontal_mouse_position_factor(to_cursor / length);
        }
        return ItemArena::handle(it->event);
    }
    return nullptr;
}

std::optional<std::pair<std::shared_ptr<Event>, Rect>> DefaultDrawingAlgorithm::event_with_rect_at(
    std::int64_t, std::int64_t) const {
    return std::nullopt;
}

// Runs from the front, opposite to event_at, and skips unselected events, so it can find a
// selected box lying under an unselected one.
std::optional<std::pair<std::shared_ptr<Event>, Rect>> DefaultDrawingAlgorithm::event_with_rect_at(
    std::int64_t x, std::int64_t y, const ViewProperties& view_properties) const {
    if (!scene_) {
        return std::nullopt;
    }
    for (const auto& rects : scene_->event_data) {
        if (rects.box_rect.contains(x, y) && view_properties.is_selected(*rects.event)) {
            return std::make_pair(ItemArena::handle(rects.event), rects.box_rect);
        }
    }
    return std::nullopt;
}

std::vector<std::shared_ptr<Event>> DefaultDrawingAlgorithm::get_events_in_rect(
    const Rect& rect) const {
    std::vector<std::shared_ptr<Event>> events;
    if (scene_) {
        for (const auto& rects : scene_->event_data) {
            if (rects.box_rect.intersects(rect)) {
                events.push_back(ItemArena::handle(rects.event));
            }
        }
    }
    return events;
}

std::optional<Rect> DefaultDrawingAlgorithm::event_rect(const Event& event) const {
    if (scene_) {
        for (const auto& rects : scene_->event_data) {
            // Compared with the event's own equality, not by address, so the caller need not hold
            // the scene's object.
            if (*rects.event == event) {
                return rects.box_rect;
            }
        }
    }
    return std::nullopt;
}

std::shared_ptr<Event> DefaultDrawingAlgorithm::balloon_at(std::int64_t x, std::int64_t y) const {
    std::shared_ptr<Event> found;
    // There is no early exit: of overlapping balloons the last in the list is returned.
    for (const auto& [event, rect] : balloon_data_) {
        if (rect.contains(x, y)) {
            found = event;
        }
    }
    return found;
}

// The width must exceed the threshold: 20 is not yet a period, 21 is.
bool DefaultDrawingAlgorithm::event_is_period(const TimePeriod& period) const {
    return scene_ && scene_->width_of_period(period) > PERIOD_THRESHOLD;
}

Time DefaultDrawingAlgorithm::snap(const Time& time, int snap_region) const {
    if (!scene_ || !scene_->minor_strip) {
        return time;
    }
    try {
        const Time left = scene_->minor_strip->start(time);
        const Time right = scene_->minor_strip->increment(left);
        // The left border is tested first and so wins when both borders are within the region.
        if (scene_->distance_between_times(time, left) < snap_region) {
            return left;
        }
        if (scene_->distance_between_times(time, right) < snap_region) {
            return right;
        }
    } catch (const std::exception&) {
        // At a calendar bound the strip has no border to snap to.
    }
    return time;
}

std::pair<Time, Time> DefaultDrawingAlgorithm::snap_selection(
    const std::pair<Time, Time>& selection) const {
    return {snap(selection.first), snap(selection.second)};
}

std::int64_t DefaultDrawingAlgorithm::get_hidden_event_count() const {
    return scene_ ? scene_->get_hidden_event_count() : 0;
}

std::pair<std::shared_ptr<Event>, int> DefaultDrawingAlgorithm::get_closest_overlapping_event(
    const Event& event_to_move, bool up) {
    if (!scene_) {
        return {nullptr, FORWARD};
    }
    return scene_->get_closest_overlapping_event(event_to_move, up);
}

// Cuts the period to the surface: on a width of 800, -50 to 900 becomes 0 to 800. A period wholly
// outside gives a reversed pair, 850 to 900 becoming 850 to 800, so visibility has to be asked
// separately.
std::pair<std::int64_t, std::int64_t> DefaultDrawingAlgorithm::get_period_xpos(
    const TimePeriod& period) const {
    return {std::max<std::int64_t>(0, scene_->x_pos_for_time(period.start_time())),
            std::min(dc_->size().width, scene_->x_pos_for_time(period.end_time()))};
}

// Both comparisons are strict: a period that ends exactly at x 0 or starts at the width does not
// count as visible.
bool DefaultDrawingAlgorithm::period_is_visible(const TimePeriod& period) const {
    return scene_->x_pos_for_time(period.start_time()) < dc_->size().width &&
           scene_->x_pos_for_time(period.end_time()) > 0;
}

}  // namespace chronark
