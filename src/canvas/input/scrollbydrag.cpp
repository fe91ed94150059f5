/*
 * Scrolls the view with the pointer and, after a fast release, lets it run on. A motion measures
 * the speed, shifts the displayed period so that the grabbed time returns under the pointer, and
 * sets the divider from the total vertical travel. The release uses what the last motion left
 * behind: the y decides about the selection, the speed about the inertia, and the last pointer
 * time about its direction.
 */
#include "canvas/input/scrollbydrag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace chronark {

ScrollByDragInputHandler::ScrollByDragInputHandler(InputHandlerState& state, DragCanvas& canvas,
                                                   DragClock& clock, const Time& start_time,
                                                   std::int64_t y)
    : DragInputHandler(state, canvas),
      clock_(clock),
      start_divider_position_(canvas.GetDividerPosition()),
      start_y_(y),
      last_y_(y),
      height_(canvas.canvas_size().height),
      start_time_(start_time),
      current_time_(start_time),
      last_clock_time_(clock.now()) {}

void ScrollByDragInputHandler::mouse_moved(const Cursor& cursor, const Keyboard&) {
    if (ended()) {
        return;
    }
    last_y_ = cursor.y();
    measure_speed(cursor.x());
    current_time_ = canvas_.GetTimeAt(cursor.x());
    // The pointer time is read from the view as the previous step left it, so this is the
    // correction still needed. With 10:00 grabbed and 12:00 now under the pointer, the period
    // moves two hours earlier and 10:00 is under the pointer again.
    const Delta back = start_time_ - current_time_;
    canvas_.NavigateWithFunction(
        [back](const TimePeriod& period) { return period.move_delta(back); });
    // A canvas without height would make the share a division by zero.
    if (height_ > 0) {
        // Measured from the press and not from the last motion, so cutting to whole percents does
        // not add up: 30 pixels down on a height of 400 is 7.5, which counts as 7.
        const auto percent = std::trunc(100.0 * static_cast<double>(cursor.y() - start_y_) /
                                        static_cast<double>(height_));
        canvas_.SetDividerPosition(start_divider_position_ + percent);
    }
}

// The first motion measures from x 0; no time since the last motion counts as full speed.
void ScrollByDragInputHandler::measure_speed(std::int64_t x) {
    last_x_distance_ = x - last_x_;
    last_x_ = x;
    const double now = clock_.now();
    const double elapsed = now - last_clock_time_;
    if (elapsed <= 0) {
        speed_ = MAX_SPEED;
    } else {
        const double pixels_per_second =
            static_cast<double>(std::llabs(last_x_distance_)) / elapsed;
        // Compared as a double before the cast, since a huge quotient might not fit the integer.
        // 50 pixels in 0.02 seconds give 2500.
        speed_ = pixels_per_second >= static_cast<double>(MAX_SPEED)
                     ? MAX_SPEED
                     : static_cast<std::int64_t>(pixels_per_second);
    }
    last_clock_time_ = now;
}

void ScrollByDragInputHandler::left_mouse_up() {
    if (!end_drag()) {
        return;
    }
    run_every_step({
        [this] {
            // Compares the last y with that of the press, so sideways movement has no say in it.
            if (last_y_ == start_y_) {
                canvas_.ClearSelectedEvents();
            }
        },
        [this] { state_.change_to_no_op(); },
        [this] { state_.edit_ends(); },
    });
    // Runs after the idle state is installed and the edit gate given back, because the inertia
    // keeps this call busy until its last frame.
    if (canvas_.use_inertial_scrolling() && speed_ > INERTIAL_SCROLLING_SPEED_THRESHOLD) {
        inertial_scrolling();
    }
}

void ScrollByDragInputHandler::cancel() {
    if (!end_drag()) {
        return;
    }
    run_every_step({[this] { state_.change_to_no_op(); }, [this] { state_.edit_ends(); }});
}

// Moving right drags the content towards earlier times, and the inertia keeps that way.
void ScrollByDragInputHandler::inertial_scrolling() {
    const double speed = static_cast<double>(speed_);
    // The speed is above the threshold here, so it cannot be zero. At 1000 a frame lasts 1100 /
    // 26000, about 0.042 seconds; a faster drag gives shorter frames.
    const double frame_time = (100.0 + speed) / (MAX_FRAME_RATE * speed);
    // `current_time_` was read before the last shift of the view, so this gives the direction of
    // the last motion, not that of the whole drag.
    const double direction = current_time_ > start_time_ ? 1.0 : -1.0;
    const double factor =
        direction * speed / static_cast<double>(INERTIAL_SCROLLING_SPEED_THRESHOLD);
    run_every_step({
        [&] {
            canvas_.UseFastDraw(true);
            double next_frame_time = clock_.now();
            for (const double weight : INERTIA_WEIGHTS) {
                // At speed 1000 the factor is 5, so the first frame scrolls by 0.2 * 5 * 0.1 = 0.1
                // and the nine together by 0.45.
                canvas_.Scroll(weight * factor * 0.1);
                // Deadlines are counted from the start and not from the end of the last draw, so a
                // slow frame shortens the next wait, or skips it, instead of delaying the rest.
                next_frame_time += frame_time;
                if (next_frame_time > clock_.now()) {
                    clock_.sleep_until(next_frame_time);
                }
            }
        },
        [this] { canvas_.UseFastDraw(false); },
    });
}

}  // namespace chronark
