/*
 * Decides what a left press does in the idle state. Balloons are looked at first, then events,
 * then empty space; on an event a resize handle goes before the move handle, and both before a
 * change of selection. Moves and resizes must get the edit gate before the state changes, while a
 * press on empty space is sorted by the modifier keys alone.
 */
#include "canvas/input/inputhandler.h"

#include "canvas/canvasgeometry.h"
#include "canvas/data/event.h"

#include <exception>

namespace chronark {

bool InputCanvas::EventEndsToday(const Event& event) {
    return event.get_ends_today();
}

void toggle_event_selection_state(InputCanvas& canvas, const Cursor& cursor,
                                  const Keyboard& keyboard) {
    const auto event = canvas.GetEventAt(cursor.x(), cursor.y(), keyboard.alt);
    if (!event) {
        canvas.ClearSelectedEvents();
        return;
    }
    // Read before the clearing below: a plain press on a selected event has to deselect it, and
    // after `ClearSelectedEvents` it would look unselected and be selected again.
    const bool selected = !canvas.IsEventSelected(*event);
    if (!keyboard.ctrl) {
        canvas.ClearSelectedEvents();
    }
    canvas.SetEventSelected(*event, selected);
}

void toggle_balloon_stickyness(InputCanvas& canvas, const std::shared_ptr<Event>& event) {
    const bool sticky = !canvas.EventHasStickyBalloon(*event);
    canvas.SetEventStickyBalloon(*event, sticky);
    if (sticky) {
        canvas.Redraw();
    } else {
        canvas.SetHoveredEvent(canvas.BalloonsVisible() ? event : nullptr);
    }
}

std::optional<std::pair<std::shared_ptr<Event>, ResizeEdge>> hit_resize_handle(
    InputCanvas& canvas, const Cursor& cursor) {
    // A standard exception from the hit test counts as no resize handle, so `press_on_event` goes
    // on to its next checks.
    try {
        const auto hit = canvas.GetEventWithHitInfoAt(cursor.x(), cursor.y());
        if (!hit) {
            return std::nullopt;
        }
        const auto& [event, handle] = *hit;
        if (event->get_locked() || event->is_milestone() || !canvas.IsEventSelected(*event)) {
            return std::nullopt;
        }
        if (handle == LEFT_RESIZE_HANDLE) {
            return std::pair{event, ResizeEdge::left};
        }
        if (handle == RIGHT_RESIZE_HANDLE) {
            return std::pair{event, ResizeEdge::right};
        }
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool hit_move_handle(InputCanvas& canvas, const Cursor& cursor) {
    const auto hit = canvas.GetEventWithHitInfoAt(cursor.x(), cursor.y());
    if (!hit) {
        return false;
    }
    const auto& [event, handle] = *hit;
    return !event->get_locked() && canvas.IsEventSelected(*event) && handle == MOVE_HANDLE;
}

void NoOpInputHandler::left_mouse_down(const Cursor& cursor, const Keyboard& keyboard) {
    if (const auto balloon = canvas_.GetBalloonAt(cursor.x(), cursor.y())) {
        // The press is not used up by the balloon: it goes on to act on the event or the empty
        // space at the same point.
        toggle_balloon_stickyness(canvas_, balloon);
    }
    if (const auto event = canvas_.GetEventAt(cursor.x(), cursor.y(), keyboard.alt)) {
        press_on_event(event, cursor, keyboard);
    } else {
        press_on_empty_space(cursor, keyboard);
    }
}

// The resize takes the event whose handle was hit, which may lie under the topmost one.
void NoOpInputHandler::press_on_event(const std::shared_ptr<Event>& event, const Cursor& cursor,
                                      const Keyboard& keyboard) {
    if (const auto resize = hit_resize_handle(canvas_, cursor)) {
        // A refused gate ends the press here; it does not fall through to the move or to the
        // selection.
        if (!state_.ok_to_edit()) {
            return;
        }
        try {
            state_.change_to_resize_by_drag(resize->first, resize->second);
        } catch (...) {
            // When the change of state throws, no drag was installed that could give the gate back
            // later, so it is returned here before the failure goes on.
            state_.edit_ends();
            throw;
        }
        return;
    }
    // An event that ends today is never moved by dragging; a press on its move handle changes the
    // selection instead.
    if (!canvas_.EventEndsToday(*event) && hit_move_handle(canvas_, cursor)) {
        if (!state_.ok_to_edit()) {
            return;
        }
        try {
            state_.change_to_move_by_drag(event, canvas_.GetTimeAt(cursor.x()));
        } catch (...) {
            state_.edit_ends();
            throw;
        }
        return;
    }
    toggle_event_selection_state(canvas_, cursor, keyboard);
}

void NoOpInputHandler::press_on_empty_space(const Cursor& cursor, const Keyboard& keyboard) {
    // Scrolling and rubber-band selection start with the present selection kept, while zooming and
    // creating a period clear it first. Other combinations do nothing. The gate is not asked for
    // in this switch, not even for a new event, because the editor asks for it itself.
    switch (keyboard.keys_combination()) {
        case Keyboard::NONE:
            state_.change_to_scroll_by_drag(cursor);
            break;
        case Keyboard::SHIFT:
            canvas_.ClearSelectedEvents();
            state_.change_to_zoom_by_drag(cursor);
            break;
        case Keyboard::CTRL:
            canvas_.ClearSelectedEvents();
            state_.change_to_create_period_event_by_drag(cursor);
            break;
        case Keyboard::CTRL + Keyboard::SHIFT:
            state_.change_to_select(cursor);
            break;
        default:
            break;
    }
}

}  // namespace chronark
