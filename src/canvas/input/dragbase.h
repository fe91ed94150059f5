#pragma once

#include "canvas/input/dragcanvas.h"
#include "canvas/input/inputhandler.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace chronark {

// Runs every step in order, also after one has failed, then rethrows the first failure. The
// exits of the drags are built from it, so that a failing commit or dialog still gives back
// the gate, the timer and the capture and installs the idle state.
void run_every_step(std::initializer_list<std::function<void()>> steps);

// A drag from the press that installs it to the release, the cancel or the end of the
// program: it holds the mouse capture from its construction to its end, ignores further
// presses, and does nothing once it has ended.
class DragInputHandler : public InputHandler {
  public:
    DragInputHandler(InputHandlerState& state, DragCanvas& canvas);
    // A drag dropped without an end gives back the capture.
    ~DragInputHandler() override;
    DragInputHandler(const DragInputHandler&) = delete;
    DragInputHandler& operator=(const DragInputHandler&) = delete;

    void left_mouse_down(const Cursor&, const Keyboard&) override {}

  protected:
    // Marks the drag as over and gives back the capture; false when it was over already.
    bool end_drag();
    bool ended() const { return ended_; }
    // Runs the step; a value failure or an overflow shows its text in the status line.
    void showing_failures(const std::function<void()>& step);

    InputHandlerState& state_;
    DragCanvas& canvas_;

  private:
    bool ended_ = false;
};

// A drag on the time axis that scrolls the view by itself while the pointer stays within
// SCROLL_ZONE_WIDTH pixels of the left or right edge: the drag-scroll timer starts at the
// first motion into a zone and ticks until the drag ends, and each tick in a zone scrolls a
// tenth of the displayed length and applies the drag again through `view_scrolled`.
class ScrollViewInputHandler : public DragInputHandler {
  public:
    static constexpr int DRAGSCROLL_TIMER_MSINTERVAL = 300;
    static constexpr int SCROLL_ZONE_WIDTH = 20;

    using DragInputHandler::DragInputHandler;

    void mouse_moved(const Cursor& cursor, const Keyboard& keyboard) override;
    void dragscroll_timer_fired() override;

  protected:
    virtual void view_scrolled() = 0;
    // end_drag, then the timer is stopped.
    bool end_scroll_drag();
    std::int64_t last_x() const { return last_x_; }

  private:
    bool in_left_zone() const;
    bool in_right_zone() const;

    std::int64_t last_x_ = 0;
    bool timer_running_ = false;
};

}  // namespace chronark
