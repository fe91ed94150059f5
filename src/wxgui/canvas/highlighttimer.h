#pragma once

#include "canvas/canvasview.h"

#include <wx/event.h>
#include <wx/timer.h>

#include <functional>

namespace chronark {

// A repeating toolkit timer with one callback, called at every tick; a failure it raises
// is reported and never crosses the toolkit.
class HighlightTimer : public RepeatingTimer {
  public:
    explicit HighlightTimer(std::function<void()> tick);
    ~HighlightTimer() override;

    // Starts the timer unless it is running already.
    void start_highlighting(int milliseconds = 180);

    void start(int milliseconds) override;
    void stop() override;
    bool is_running() const override { return timer_.IsRunning(); }
    int interval() const override { return timer_.GetInterval(); }

  private:
    std::function<void()> tick_;
    wxEvtHandler ticks_;
    wxTimer timer_;
};

}  // namespace chronark
