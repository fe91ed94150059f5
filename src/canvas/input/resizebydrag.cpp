/*
 * Resizes one event, remembered by its id and the grabbed edge. A motion, or a scroll of the view
 * under a resting pointer, runs one step that reads the event from the document, sets the edge to
 * the snapped pointer time and stores the event. The other edge is taken from that same read, so
 * it stays where it was.
 */
#include "canvas/input/resizebydrag.h"

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"

namespace chronark {

ResizeByDragInputHandler::ResizeByDragInputHandler(InputHandlerState& state, DragCanvas& canvas,
                                                   const std::shared_ptr<Event>& event,
                                                   ResizeEdge edge)
    : EditDragInputHandler(state, canvas, "Resize events"), id_(event->get_id()), edge_(edge) {
    state_.display_status("");
}

void ResizeByDragInputHandler::mouse_moved(const Cursor& cursor, const Keyboard& keyboard) {
    ScrollViewInputHandler::mouse_moved(cursor, keyboard);
    if (!ended()) {
        resize_step();
    }
}

// Works on the stored event, whose end is the one kept in the file also when it ends today.
void ResizeByDragInputHandler::resize_step() {
    // An event without an id, or one no longer in the document, ends the step with nothing
    // changed.
    const auto event = id_ ? document().find_event_with_id(*id_) : nullptr;
    if (!event || event->get_locked()) {
        return;
    }
    showing_failures([&] {
        const Time at = canvas_.Snap(canvas_.GetTimeAt(last_x()));
        // A local copy, so the edge that stays keeps its value while the event is being updated.
        const TimePeriod current = event->get_time_period();
        if (edge_ == ResizeEdge::left) {
            const Time& end = current.end_time();
            // For an event from 9:00 to 11:00, a left edge dragged to 12:00 is held at 11:00 and
            // leaves a period of no length.
            event->update_period(at > end ? end : at, end);
        } else {
            const Time& start = current.start_time();
            event->update_period(start, at < start ? start : at);
        }
        document().save_event(event);
    });
    canvas_.Redraw();
}

}  // namespace chronark
