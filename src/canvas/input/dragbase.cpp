/*
 * Carries what the drags share: taking and returning the mouse capture, running exit steps, and
 * scrolling near the canvas edges. The flag `ended_` ties these together, since `end_drag`
 * succeeds once and motions and ticks after it do nothing. A motion only records the pointer and
 * may start the timer; the scrolling itself happens in the ticks.
 */
#include "canvas/input/dragbase.h"

#include "general/errors.h"

#include <exception>
#include <stdexcept>

namespace chronark {

void run_every_step(std::initializer_list<std::function<void()>> steps) {
    std::exception_ptr first_failure;
    for (const auto& step : steps) {
        try {
            step();
        } catch (...) {
            if (!first_failure) {
                first_failure = std::current_exception();
            }
        }
    }
    if (first_failure) {
        std::rethrow_exception(first_failure);
    }
}

DragInputHandler::DragInputHandler(InputHandlerState& state, DragCanvas& canvas)
    : state_(state), canvas_(canvas) {
    canvas_.capture_mouse();
}

DragInputHandler::~DragInputHandler() {
    if (!ended_) {
        canvas_.release_mouse();
    }
}

bool DragInputHandler::end_drag() {
    if (ended_) {
        return false;
    }
    // Set before the release, so that the destructor does not release again even if
    // `release_mouse` throws.
    ended_ = true;
    canvas_.release_mouse();
    return true;
}

void DragInputHandler::showing_failures(const std::function<void()>& step) {
    try {
        step();
    } catch (const ChronarkError& error) {
        state_.display_status(error.what());
    } catch (const std::overflow_error& error) {
        state_.display_status(error.what());
    }
}

void ScrollViewInputHandler::mouse_moved(const Cursor& cursor, const Keyboard&) {
    if (ended()) {
        return;
    }
    last_x_ = cursor.x();
    // The flag stays set when the pointer leaves a zone, so coming back does not start the timer a
    // second time.
    if ((in_left_zone() || in_right_zone()) && !timer_running_) {
        canvas_.StartDragscrollTimer(DRAGSCROLL_TIMER_MSINTERVAL, false);
        timer_running_ = true;
    }
}

void ScrollViewInputHandler::dragscroll_timer_fired() {
    if (ended()) {
        return;
    }
    // On a very narrow canvas the zones overlap and left wins: at width 30, x 15 lies in both.
    if (in_left_zone()) {
        canvas_.Scroll(0.1);
    } else if (in_right_zone()) {
        canvas_.Scroll(-0.1);
    } else {
        return;
    }
    view_scrolled();
}

bool ScrollViewInputHandler::end_scroll_drag() {
    if (!end_drag()) {
        return false;
    }
    canvas_.StopDragscrollTimer();
    return true;
}

bool ScrollViewInputHandler::in_left_zone() const {
    return last_x_ < SCROLL_ZONE_WIDTH;
}

bool ScrollViewInputHandler::in_right_zone() const {
    // With a width of 800 the zone starts at x 781; a pointer beyond the right edge gives a
    // negative difference and counts too.
    return canvas_.canvas_size().width - last_x_ < SCROLL_ZONE_WIDTH;
}

}  // namespace chronark
