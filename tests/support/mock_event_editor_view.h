/*
 * Stands in for the event editor dialog, so that the code driving it can be tested without
 * widgets. The getters supply what a user would have entered, and the setters and Enable methods
 * show how the form was filled and which controls were switched. Expectations on the Display
 * methods and EndModalOk tell a refused input from an accepted one.
 */
#pragma once

#include "dialogs/eventeditor/eventeditorview.h"

#include <gmock/gmock.h>

namespace chronark::testing {

class MockEventEditorView : public EventEditorView {
  public:
    // gMock can invent a return value only for a default-constructible type; for others an
    // unconfigured call fails at run time.
    MOCK_METHOD(TimePeriod, GetPeriod, (), (override));
    MOCK_METHOD(void, SetPeriod, (const TimePeriod& period), (override));
    // Like the other bool getters here, this returns false unless configured.
    MOCK_METHOD(bool, GetShowPeriod, (), (override));
    MOCK_METHOD(void, SetShowPeriod, (bool show), (override));
    MOCK_METHOD(bool, GetShowTime, (), (override));
    MOCK_METHOD(void, SetShowTime, (bool show), (override));
    MOCK_METHOD(void, DisableTime, (), (override));
    MOCK_METHOD(bool, GetFuzzyStart, (), (override));
    MOCK_METHOD(void, SetFuzzyStart, (bool fuzzy), (override));
    MOCK_METHOD(bool, GetFuzzyEnd, (), (override));
    MOCK_METHOD(void, SetFuzzyEnd, (bool fuzzy), (override));
    MOCK_METHOD(bool, GetLocked, (), (override));
    MOCK_METHOD(void, SetLocked, (bool locked), (override));
    MOCK_METHOD(void, EnableLocked, (bool enable), (override));
    MOCK_METHOD(bool, GetEndsToday, (), (override));
    MOCK_METHOD(void, SetEndsToday, (bool ends_today), (override));
    MOCK_METHOD(void, EnableEndsToday, (bool enable), (override));
    MOCK_METHOD(std::string, GetName, (), (override));
    MOCK_METHOD(void, SetName, (const std::string& name), (override));
    MOCK_METHOD(std::shared_ptr<Category>, GetCategory, (), (override));
    MOCK_METHOD(void, SetCategory, (const std::shared_ptr<Category>& category), (override));
    // An empty pointer by default, so a test of an event inside a container has to return one.
    MOCK_METHOD(std::shared_ptr<Container>, GetContainer, (), (override));
    MOCK_METHOD(void, SetContainer, (const std::shared_ptr<Container>& container), (override));
    MOCK_METHOD(EventDataEntries, GetEventData, (), (override));
    MOCK_METHOD(void, SetEventData, (const EventDataEntries& data), (override));
    MOCK_METHOD(void, ClearEventData, (), (override));
    // The default of false means that a test of the unreadable case must ask for true explicitly.
    MOCK_METHOD(bool, HasUnreadableAlertTime, (), (override));
    MOCK_METHOD(bool, IsAddMoreChecked, (), (override));
    MOCK_METHOD(void, SetShowAddMoreCheckbox, (bool show), (override));
    MOCK_METHOD(void, SetFocusOnFirstControl, (), (override));
    MOCK_METHOD(void, DisplayInvalidPeriod, (const std::string& message), (override));
    MOCK_METHOD(void, DisplayInvalidAlert, (const std::string& message), (override));
    MOCK_METHOD(void, ShowDuplicateEventDialog, (const std::shared_ptr<Event>& event), (override));
    MOCK_METHOD(void, EndModalOk, (), (override));
};

}  // namespace chronark::testing
