/*
 * Binds the timer to a private event handler and sends each tick through run_guarded to the
 * observers.
 */
#include "wxgui/timer/timer.h"

#include "wxgui/utils/failures.h"

#include <algorithm>

namespace chronark {

ChronarkTimer::ChronarkTimer(wxWindow*) : timer_(&ticks_) {
    ticks_.Bind(wxEVT_TIMER,
                [this](wxTimerEvent&) { run_guarded([this] { notify(TIMER_TICK); }); });
}

ChronarkTimer::~ChronarkTimer() {
    timer_.Stop();
}

void ChronarkTimer::start(int milliseconds) {
    // Zero and negative values become 1, while 250 stays 250; wxTimer would take -1 as a wish to
    // reuse the previous interval.
    timer_.Start(std::max(milliseconds, 1));
}

void ChronarkTimer::stop() {
    timer_.Stop();
}

}  // namespace chronark
