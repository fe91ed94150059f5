/*
 * Backs the drag clock with the standard steady clock. Both calls count seconds from that clock's
 * epoch, so a result of `now` plus an offset can go straight to `sleep_until`.
 */
#include "canvas/input/dragclock.h"

#include <chrono>
#include <thread>

namespace chronark {

namespace {

class SteadyDragClock : public DragClock {
  public:
    double now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void sleep_until(double seconds) override {
        // The cast is needed because fractional seconds do not convert implicitly to the clock's
        // ticks.
        const auto until = std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(seconds)));
        std::this_thread::sleep_until(until);
    }
};

}  // namespace

DragClock& steady_drag_clock() {
    static SteadyDragClock clock;
    return clock;
}

}  // namespace chronark
