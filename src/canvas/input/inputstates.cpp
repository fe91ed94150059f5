/*
 * Owns the current input state and replaces it on request. Input records go through `dispatch` to
 * `current_`, and the states answer by calling the change operations on this same object, which
 * build the next state and pass it to `install`. The next state is fully constructed before the
 * old one is let go, so a constructor that throws leaves the old state in place.
 */
#include "canvas/input/inputstates.h"

#include "canvas/input/movebydrag.h"
#include "canvas/input/periodbydrag.h"
#include "canvas/input/resizebydrag.h"
#include "canvas/input/scrollbydrag.h"
#include "canvas/input/selectevents.h"

#include <utility>

namespace chronark {

InputStates::InputStates(DragCanvas& canvas, InputHost& host, DragClock& clock)
    : canvas_(canvas), host_(host), clock_(clock) {
    // `dispatch` dereferences `current_` without a check, so a state has to be there before the
    // first record arrives.
    change_to_no_op();
}

template <typename Handle>
void InputStates::dispatch(Handle&& handle) {
    // The copy keeps the state alive while it runs: a handler that calls `change_to_no_op`
    // replaces `current_` from inside its own method and would otherwise be destroyed before
    // returning.
    const std::shared_ptr<InputHandler> handling = current_;
    handle(*handling);
}

void InputStates::left_mouse_down(const Cursor& cursor, const Keyboard& keyboard) {
    dispatch([&](InputHandler& handler) { handler.left_mouse_down(cursor, keyboard); });
}

void InputStates::mouse_moved(const Cursor& cursor, const Keyboard& keyboard) {
    dispatch([&](InputHandler& handler) { handler.mouse_moved(cursor, keyboard); });
}

void InputStates::left_mouse_up() {
    dispatch([](InputHandler& handler) { handler.left_mouse_up(); });
}

void InputStates::dragscroll_timer_fired() {
    dispatch([](InputHandler& handler) { handler.dragscroll_timer_fired(); });
}

void InputStates::cancel() {
    dispatch([](InputHandler& handler) { handler.cancel(); });
}

void InputStates::install(std::shared_ptr<InputHandler> handler, bool dragging) {
    current_ = std::move(handler);
    dragging_ = dragging;
}

void InputStates::change_to_no_op() {
    install(std::make_shared<NoOpInputHandler>(*this, canvas_), false);
}

void InputStates::change_to_move_by_drag(std::shared_ptr<Event> event,
                                         const Time& start_drag_time) {
    install(std::make_shared<MoveByDragInputHandler>(*this, canvas_, event, start_drag_time), true);
}

void InputStates::change_to_zoom_by_drag(const Cursor& cursor) {
    // The state gets the time under the press, not the pixel, because a pixel stands for another
    // time once the view has scrolled.
    install(std::make_shared<ZoomByDragInputHandler>(*this, canvas_, canvas_.GetTimeAt(cursor.x())),
            true);
}

void InputStates::change_to_select(const Cursor& cursor) {
    install(std::make_shared<SelectEventsInputHandler>(*this, canvas_, cursor), true);
}

void InputStates::change_to_resize_by_drag(std::shared_ptr<Event> event, ResizeEdge edge) {
    install(std::make_shared<ResizeByDragInputHandler>(*this, canvas_, event, edge), true);
}

void InputStates::change_to_scroll_by_drag(const Cursor& cursor) {
    install(std::make_shared<ScrollByDragInputHandler>(*this, canvas_, clock_,
                                                       canvas_.GetTimeAt(cursor.x()), cursor.y()),
            true);
}

void InputStates::change_to_create_period_event_by_drag(const Cursor& cursor) {
    // The lambda captures `this`, so the state holding it must not be used after this object is
    // gone. Through it the state reaches the editor without knowing the host.
    auto editor = [this](EditController& gate, const TimePeriod& period) {
        host_.open_create_event_editor(gate, period);
    };
    install(std::make_shared<CreatePeriodEventByDragInputHandler>(*this, canvas_, std::move(editor),
                                                                  canvas_.GetTimeAt(cursor.x())),
            true);
}

}  // namespace chronark
