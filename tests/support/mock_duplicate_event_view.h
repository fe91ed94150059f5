/*
 * Stands in for the duplicate-event dialog, so that a test can choose what the getters return and
 * expect calls to the setters, the error display and Close.
 */
#pragma once

#include "dialogs/duplicateevent/duplicateeventview.h"

#include <gmock/gmock.h>

namespace chronark::testing {

class MockDuplicateEventView : public DuplicateEventView {
  public:
    MOCK_METHOD(void, SetCount, (int count), (override));
    // gMock returns 0 here unless the test sets another value.
    MOCK_METHOD(int, GetCount, (), (override));
    MOCK_METHOD(void, SetFrequency, (int frequency), (override));
    MOCK_METHOD(int, GetFrequency, (), (override));
    MOCK_METHOD(void, SetDirection, (int direction), (override));
    MOCK_METHOD(int, GetDirection, (), (override));
    MOCK_METHOD(void, SelectMovePeriodFnAtIndex, (int index), (override));
    MOCK_METHOD(DuplicateFunction, GetMovePeriodFn, (), (override));
    MOCK_METHOD(void, HandleDateErrors, (int count), (override));
    MOCK_METHOD(void, Close, (), (override));
};

}  // namespace chronark::testing
