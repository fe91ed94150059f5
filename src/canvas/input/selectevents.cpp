/*
 * Draws a selection rectangle from the press to the pointer and hands its final extent to the
 * subclass. Motions update a private cursor, from which both the drawing and the release take the
 * rectangle, so the area acted on is the one last drawn. A cancel takes the rectangle away without
 * calling `end_action`.
 */
#include "canvas/input/selectevents.h"

#include "general/translation.h"

namespace chronark {

// The cursor is copied with its press position, which stays the fixed corner; later motions supply
// just their current x and y.
SelectBase::SelectBase(InputHandlerState& state, DragCanvas& canvas, const Cursor& cursor)
    : DragInputHandler(state, canvas), cursor_(cursor) {}

void SelectBase::mouse_moved(const Cursor& cursor, const Keyboard&) {
    if (ended()) {
        return;
    }
    cursor_.move(cursor.x(), cursor.y());
    canvas_.DrawSelectionRect(cursor_.rect());
}

void SelectBase::left_mouse_up() {
    if (!end_drag()) {
        return;
    }
    // The rectangle on the canvas is removed and the idle state installed before the action. The
    // action's extent comes from `cursor_`, which the removal does not touch.
    run_every_step({
        [this] { canvas_.RemoveSelectionRect(); },
        [this] { state_.change_to_no_op(); },
        [this] { end_action(cursor_.rect()); },
    });
}

void SelectBase::cancel() {
    if (!end_drag()) {
        return;
    }
    run_every_step({
        [this] { canvas_.RemoveSelectionRect(); },
        [this] { state_.display_status(""); },
        [this] { state_.change_to_no_op(); },
    });
}

SelectEventsInputHandler::SelectEventsInputHandler(InputHandlerState& state, DragCanvas& canvas,
                                                   const Cursor& cursor)
    : SelectBase(state, canvas, cursor) {
    state_.display_status(tr("Select events"));
}

void SelectEventsInputHandler::end_action(const Rect& rect) {
    state_.display_status("");
    canvas_.SelectEventsInRect(rect);
}

}  // namespace chronark
