#pragma once

#include <wx/event.h>
#include <wx/timer.h>

#include <chrono>
#include <deque>
#include <functional>

namespace chronark {

// Calls its function a fixed time after each request; several requests may be pending, and
// each call sees the state of the moment it runs. The calls belong to the owner: they stop
// with `clear` and with the object. A failure the function raises is reported and never
// crosses the toolkit.
class BalloonDelay {
  public:
    using Clock = std::chrono::steady_clock;

    BalloonDelay(std::function<void()> apply, std::chrono::milliseconds delay);
    ~BalloonDelay();
    BalloonDelay(const BalloonDelay&) = delete;
    BalloonDelay& operator=(const BalloonDelay&) = delete;

    void schedule();
    void clear();
    bool pending() const { return !due_.empty(); }

  private:
    void fire();
    void start_for_next();

    std::function<void()> apply_;
    std::chrono::milliseconds delay_;
    std::deque<Clock::time_point> due_;
    wxEvtHandler ticks_;
    wxTimer timer_;
};

}  // namespace chronark
