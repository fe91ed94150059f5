#pragma once

#include <functional>

namespace chronark {

// A local wall-clock date and time in whole seconds, as the system clock gives it.
struct WallClockTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const WallClockTime&, const WallClockTime&) = default;
};

// The one source of "now". The program uses the local wall clock; tests install a fixed
// clock and restore the system one with set_clock({}).
using Clock = std::function<WallClockTime()>;

void set_clock(Clock clock);
WallClockTime wall_clock_now();

}  // namespace chronark
