#pragma once

#include "calendar/timevalue.h"
#include "canvas/input/dragbase.h"
#include "canvas/input/dragclock.h"

#include <array>
#include <cstdint>

namespace chronark {

// Drags the time axis so that the time grabbed at the press stays under the pointer, and the
// divider by the share of the canvas height the pointer has moved. A release without
// vertical movement clears the selection; after a fast drag, with inertial scrolling on, the
// view runs on for nine frames of falling size, paced by the clock (the thread sleeps).
class ScrollByDragInputHandler : public DragInputHandler {
  public:
    static constexpr std::int64_t MAX_SPEED = 10000;
    static constexpr double MAX_FRAME_RATE = 26.0;
    static constexpr std::int64_t INERTIAL_SCROLLING_SPEED_THRESHOLD = 200;
    static constexpr std::array<double, 9> INERTIA_WEIGHTS = {0.2,  0.15, 0.1,  0.1, 0.1,
                                                              0.08, 0.06, 0.06, 0.05};

    ScrollByDragInputHandler(InputHandlerState& state, DragCanvas& canvas, DragClock& clock,
                             const Time& start_time, std::int64_t y);

    void mouse_moved(const Cursor& cursor, const Keyboard& keyboard) override;
    void left_mouse_up() override;
    void cancel() override;

    // Pixels per second of the last motion, at most MAX_SPEED.
    std::int64_t speed() const { return speed_; }

  private:
    void measure_speed(std::int64_t x);
    void inertial_scrolling();

    DragClock& clock_;
    double start_divider_position_;
    std::int64_t start_y_;
    std::int64_t last_y_;
    std::int64_t height_;
    Time start_time_;
    Time current_time_;
    double last_clock_time_;
    std::int64_t last_x_ = 0;
    std::int64_t last_x_distance_ = 0;
    std::int64_t speed_ = 0;
};

}  // namespace chronark
