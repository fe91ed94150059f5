#pragma once

#include "monitoring/timer.h"

#include <utility>

namespace chronark {

// The redraw statistics that the debug switch shows over a view: how often the main view
// and the category tree were redrawn and how long the last redraw took. One per view.
class Monitoring {
  public:
    explicit Monitoring(Timer timer = Timer()) : timer_(std::move(timer)) {}

    void count_chronark_redraw() { ++chronark_redraw_count_; }
    void count_category_redraw() { ++category_redraw_count_; }
    int chronark_redraw_count() const { return chronark_redraw_count_; }
    int category_redraw_count() const { return category_redraw_count_; }

    void timer_start() { timer_.start(); }
    void timer_end() { timer_.end(); }
    double timer_elapsed_ms() const { return timer_.elapsed_ms(); }

  private:
    Timer timer_;
    int chronark_redraw_count_ = 0;
    int category_redraw_count_ = 0;
};

}  // namespace chronark
