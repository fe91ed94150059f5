#pragma once

namespace chronark {

// The monotonic clock of the drags, in seconds, and a sleep of the calling thread until a
// time of that clock. Inertial scrolling measures the drag speed and paces its frames with
// it; tests pass a fake that advances when it sleeps.
class DragClock {
  public:
    virtual ~DragClock() = default;
    virtual double now() = 0;
    virtual void sleep_until(double seconds) = 0;
};

// The steady clock of the system; one object shared by every canvas.
DragClock& steady_drag_clock();

}  // namespace chronark
