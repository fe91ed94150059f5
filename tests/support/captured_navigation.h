#pragma once

#include "calendar/navigationhost.h"
#include "canvas/data/timeperiod.h"

#include <gtest/gtest.h>

#include <vector>

namespace chronark::testing {

// Stands in for the canvas's navigation callback: keeps every period step it is handed,
// so that a test can apply them.
class CapturedNavigation {
  public:
    NavigationCallback callback() {
        return [this](const PeriodFunction& step) { steps_.push_back(step); };
    }

    const std::vector<PeriodFunction>& steps() const { return steps_; }

    // Applies the one step handed over to the period.
    TimePeriod apply_only_step(const TimePeriod& period) const {
        EXPECT_EQ(steps_.size(), 1u);
        return steps_.at(0)(period);
    }

  private:
    std::vector<PeriodFunction> steps_;
};

// Runs a navigation function on the displayed period and applies the step it hands over,
// as the canvas does.
template <class Function>
TimePeriod navigate_once(const Function& function, NavigationHost& host,
                         const TimePeriod& displayed) {
    CapturedNavigation captured;
    function(host, displayed, captured.callback());
    return captured.apply_only_step(displayed);
}

}  // namespace chronark::testing
