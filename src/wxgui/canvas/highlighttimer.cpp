/*
 * Wraps a wxTimer whose ticks go to a private event handler and from there, guarded, to the
 * callback.
 */
#include "wxgui/canvas/highlighttimer.h"

#include "wxgui/utils/failures.h"

#include <algorithm>

namespace chronark {

HighlightTimer::HighlightTimer(std::function<void()> tick)
    : tick_(std::move(tick)), timer_(&ticks_) {
    ticks_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { run_guarded(tick_); });
}

HighlightTimer::~HighlightTimer() {
    timer_.Stop();
}

void HighlightTimer::start_highlighting(int milliseconds) {
    if (!timer_.IsRunning()) {
        start(milliseconds);
    }
}

void HighlightTimer::start(int milliseconds) {
    // At least 1, since wxTimer takes -1 as a wish for the interval used before.
    timer_.Start(std::max(milliseconds, 1));
}

void HighlightTimer::stop() {
    timer_.Stop();
}

}  // namespace chronark
