/*
 * Measures a span as the difference between two clock readings.
 */
#include "monitoring/timer.h"

#include <chrono>
#include <utility>

namespace chronark {
namespace {

double steady_seconds() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Calling an empty std::function would throw, so the steady clock takes its place.
Timer::Timer(Clock clock) : clock_(clock ? std::move(clock) : Clock(steady_seconds)) {}

void Timer::start() {
    start_ = clock_();
}

void Timer::end() {
    end_ = clock_();
}

// Readings of 2.0 and 2.5 seconds give 500; before any reading the result is 0.
double Timer::elapsed_ms() const {
    return (end_ - start_) * 1000.0;
}

}  // namespace chronark
