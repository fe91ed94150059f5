/*
 * Serves all pending requests with a single one-shot timer. schedule queues a due time, and the
 * tick drops the times that have come, sets the timer for the next one and then calls the
 * function. Since the delay is the same for every request, the queue stays sorted and a running
 * timer already waits for its front.
 */
#include "wxgui/canvas/balloondelay.h"

#include "wxgui/utils/failures.h"

#include <algorithm>

namespace chronark {

BalloonDelay::BalloonDelay(std::function<void()> apply, std::chrono::milliseconds delay)
    : apply_(std::move(apply)), delay_(delay), timer_(&ticks_) {
    ticks_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { run_guarded([this] { fire(); }); });
}

BalloonDelay::~BalloonDelay() {
    timer_.Stop();
}

void BalloonDelay::schedule() {
    due_.push_back(Clock::now() + delay_);
    if (!timer_.IsRunning()) {
        start_for_next();
    }
}

void BalloonDelay::clear() {
    timer_.Stop();
    due_.clear();
}

// Every request that is due now is answered by one call: they would all see the same state.
void BalloonDelay::fire() {
    const auto now = Clock::now();
    bool due = false;
    while (!due_.empty() && due_.front() <= now) {
        due_.pop_front();
        due = true;
    }
    // Before the call, so that a failure in apply_ cannot leave later requests without a timer.
    start_for_next();
    if (due) {
        apply_();
    }
}

void BalloonDelay::start_for_next() {
    if (due_.empty()) {
        return;
    }
    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(due_.front() - Clock::now());
    // The wait can be cut to 0 or already be past, hence at least 1 ms. A tick that comes early
    // finds nothing due and only sets the timer again.
    timer_.StartOnce(static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 1)));
}

}  // namespace chronark
