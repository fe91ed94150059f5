#pragma once

#include <functional>

namespace chronark {

// Times one span, such as a redraw, in milliseconds. The clock gives seconds; without one
// it is a steady clock, which never jumps.
class Timer {
  public:
    using Clock = std::function<double()>;

    explicit Timer(Clock clock = {});

    void start();
    void end();
    // (end - start) * 1000.
    double elapsed_ms() const;

  private:
    Clock clock_;
    double start_ = 0.0;
    double end_ = 0.0;
};

}  // namespace chronark
