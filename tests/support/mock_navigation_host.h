#pragma once

#include "calendar/navigationhost.h"

#include <gmock/gmock.h>

#include <string>

namespace chronark::testing {

// Fakes the main window for the navigation functions of the calendars.
class MockNavigationHost : public NavigationHost {
  public:
    MOCK_METHOD(bool, week_starts_on_monday, (), (const, override));
    MOCK_METHOD(void, open_time_editor_dialog,
                (const TimeType& time_type, const Time& initial, const TimeCallback& on_ok,
                 const std::string& title),
                (override));
    MOCK_METHOD(void, open_change_now_date_dialog,
                (const TimeCallback& on_change, const std::string& title), (override));
};

}  // namespace chronark::testing
