#include "canvas/input/movebydrag.h"

#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "general/translation.h"

#include <algorithm>

namespace chronark {

MoveByDragInputHandler::MoveByDragInputHandler(InputHandlerState& state, DragCanvas& canvas,
                                               const std::shared_ptr<Event>& event,
                                               const Time& start_drag_time)
    : EditDragInputHandler(state, canvas, "Move events"), start_drag_time_(start_drag_time) {
    collect_pairs(event);
}

void MoveByDragInputHandler::mouse_moved(const Cursor& cursor, const Keyboard& keyboard) {
    ScrollViewInputHandler::mouse_moved(cursor, keyboard);
    if (!ended()) {
        move_step();
    }
}

// The periods come from the stored events: a drawn one may carry what the paint changed.
void MoveByDragInputHandler::collect_pairs(const std::shared_ptr<Event>& grabbed) {
    const auto selected = canvas_.GetSelectedEvents();
    const auto is_grabbed = [&](const std::shared_ptr<Event>& event) {
        return event->get_id() == grabbed->get_id();
    };
    const auto found = std::find_if(selected.begin(), selected.end(), is_grabbed);
    if (found == selected.end()) {
        return;
    }
    grabbed_is_period_ = canvas_.EventIsPeriod(**found);
    add_pair(*found);
    for (const auto& event : selected) {
        if (!is_grabbed(event)) {
            add_pair(event);
        }
    }
}

void MoveByDragInputHandler::add_pair(const std::shared_ptr<Event>& event) {
    const auto id = event->get_id();
    const auto already = [&](const Pair& pair) { return pair.id == id; };
    if (!id || std::any_of(pairs_.begin(), pairs_.end(), already)) {
        return;
    }
    pairs_.push_back({*id, event->get_time_period()});
    if (const auto container = std::dynamic_pointer_cast<Container>(event)) {
        for (const auto& subevent : container->subevents()) {
            add_pair(subevent);
        }
    }
}

Delta MoveByDragInputHandler::total_delta() const {
    const Delta moved = canvas_.GetTimeAt(last_x()) - start_drag_time_;
    if (!grabbed_is_period_) {
        return moved;
    }
    const TimePeriod& press = pairs_.front().press_period;
    return snapped(press.move_delta(moved)).start_time() - press.start_time();
}

// The start's border wins over the end's; the length never changes.
TimePeriod MoveByDragInputHandler::snapped(const TimePeriod& period) const {
    const Time start = canvas_.Snap(period.start_time());
    if (start != period.start_time()) {
        return period.move_delta(start - period.start_time());
    }
    const Time end = canvas_.Snap(period.end_time());
    if (end != period.end_time()) {
        return period.move_delta(end - period.end_time());
    }
    return period;
}

// Every new period is formed before anything changes, and they are stored in one nested
// transaction, so that a step moves all the events or none. Each event is fetched again
// right before it is stored: storing a sub-event stores its siblings as that read saw them.
void MoveByDragInputHandler::move_step() {
    if (pairs_.empty()) {
        return;
    }
    MemoryDB& db = document();
    for (const Pair& pair : pairs_) {
        const auto event = db.find_event_with_id(pair.id);
        if (!event) {
            return;
        }
        if (event->get_locked()) {
            state_.display_status(tr("Can't move locked event"));
            return;
        }
    }
    showing_failures([&] {
        const Delta delta = total_delta();
        std::vector<TimePeriod> periods;
        for (const Pair& pair : pairs_) {
            periods.push_back(pair.press_period.move_delta(delta));
        }
        db.transact("Move events", [&](ValueUpdater&) {
            for (std::size_t index = 0; index < pairs_.size(); ++index) {
                const auto event = db.find_event_with_id(pairs_[index].id);
                event->update_period_o(periods[index]);
                db.save_event(event);
            }
        });
    });
    canvas_.Redraw();
}

}  // namespace chronark
