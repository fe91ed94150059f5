#pragma once

#include "calendar/timetype.h"
#include "canvas/data/timeperiod.h"
#include "support/captured_navigation.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark::testing {

// The period that the Navigate-menu row with the label shows when chosen on the displayed
// period.
inline TimePeriod navigate_row(const TimeType& type, const std::string& label, NavigationHost& host,
                               const TimePeriod& displayed) {
    for (const NavigationRow& row : type.get_navigation_functions()) {
        if (row.label == label) {
            return navigate_once(row.function, host, displayed);
        }
    }
    ADD_FAILURE() << "no row " << label;
    return displayed;
}

}  // namespace chronark::testing
