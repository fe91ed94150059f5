/*
 * Checks that two clock readings in seconds become elapsed milliseconds, using a scripted clock.
 */
#include "monitoring/monitoring.h"

#include <gtest/gtest.h>

#include <vector>

namespace chronark {
namespace {

Timer fake_timer(std::vector<double> readings) {
    // Each call hands out the next reading; at throws if the clock is read more often than
    // scripted.
    return Timer([readings, next = std::size_t{0}]() mutable { return readings.at(next++); });
}

TEST(MonitoringTest, TimesTheLastRedrawFromTheClock) {
    Monitoring monitoring(fake_timer({10.0, 10.25, 20.0, 20.5}));
    monitoring.timer_start();
    monitoring.timer_end();
    EXPECT_DOUBLE_EQ(monitoring.timer_elapsed_ms(), 250.0);
    monitoring.timer_start();
    monitoring.timer_end();
    EXPECT_DOUBLE_EQ(monitoring.timer_elapsed_ms(), 500.0);
}

}  // namespace
}  // namespace chronark
