#pragma once

#include "general/observer.h"

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/window.h>

namespace chronark {

// The state change every tick of a ChronarkTimer sends.
inline constexpr int TIMER_TICK = 3;

// A repeating toolkit timer whose ticks notify the observers with TIMER_TICK. The ticks go
// to this object alone, however many timers a window has; a failure raised by an observer
// is reported as unhandled and never crosses the toolkit.
class ChronarkTimer : public Observable {
  public:
    explicit ChronarkTimer(wxWindow* owner);
    ~ChronarkTimer() override;

    // Ticks every interval from now on, restarting when already running.
    void start(int milliseconds);
    void stop();

  private:
    wxEvtHandler ticks_;
    wxTimer timer_;
};

}  // namespace chronark
