/*
 * Gives the current wall-clock time from a replaceable function held in one static; while that is
 * empty, the system's local time is read.
 */
#include "calendar/clock.h"

#include <ctime>
#include <utility>

namespace chronark {
namespace {

Clock& installed_clock() {
    static Clock clock;
    return clock;
}

WallClockTime system_wall_clock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, and a leap second can read 60, which is
    // held to 59.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace

void set_clock(Clock clock) {
    installed_clock() = std::move(clock);
}

WallClockTime wall_clock_now() {
    const Clock& clock = installed_clock();
    return clock ? clock() : system_wall_clock();
}

}  // namespace chronark
