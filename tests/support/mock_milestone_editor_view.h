/*
 * Stands in for the milestone dialog: getters supply the entered values, while setters, the error
 * display and Close are there to be expected.
 */
#pragma once

#include "dialogs/milestone/milestoneview.h"

#include <gmock/gmock.h>

namespace chronark::testing {

class MockMilestoneEditorView : public MilestoneEditorView {
  public:
    // Returns nullopt by default, so a test that needs a time must supply one.
    MOCK_METHOD(std::optional<Time>, GetTime, (), (override));
    MOCK_METHOD(void, SetTime, (const Time& time), (override));
    MOCK_METHOD(std::string, GetDescription, (), (override));
    MOCK_METHOD(void, SetDescription, (const std::optional<std::string>& description), (override));
    MOCK_METHOD(std::string, GetLabel, (), (override));
    // The spelling has to match the virtual method of the interface, since override rejects a name
    // that the base lacks.
    MOCK_METHOD(void, SetLable, (const std::string& label), (override));
    MOCK_METHOD(std::shared_ptr<Category>, GetCategory, (), (override));
    MOCK_METHOD(void, SetCategory, (const std::shared_ptr<Category>& category), (override));
    MOCK_METHOD(Color, GetColour, (), (override));
    MOCK_METHOD(void, SetColor, (const Color& colour), (override));
    MOCK_METHOD(void, DisplayErrorMessage, (const std::string& message), (override));
    MOCK_METHOD(void, Close, (), (override));
};

}  // namespace chronark::testing
