/*
 * Stands in for the category dialog, so that its controller can be tested without a window.
 * Getters play the user's input, setters show what the controller filled in, and the Handle
 * methods and EndModalOk reveal how a save ended.
 */
#pragma once

#include "wxgui/dialogs/editcategory/controller.h"

#include <gmock/gmock.h>

namespace chronark::testing {

class MockEditCategoryView : public EditCategoryDialogView {
  public:
    MOCK_METHOD(void, PopulateCategories, (const std::shared_ptr<Category>& exclude), (override));
    // Unless configured, gMock returns an empty string, so a test of a valid name has to set one.
    MOCK_METHOD(std::string, GetName, (), (override));
    MOCK_METHOD(void, SetName, (const std::string& name), (override));
    MOCK_METHOD(Color, GetColor, (), (override));
    MOCK_METHOD(void, SetColor, (const Color& color), (override));
    MOCK_METHOD(Color, GetProgressColor, (), (override));
    MOCK_METHOD(void, SetProgressColor, (const Color& color), (override));
    MOCK_METHOD(Color, GetDoneColor, (), (override));
    MOCK_METHOD(void, SetDoneColor, (const Color& color), (override));
    MOCK_METHOD(Color, GetFontColor, (), (override));
    MOCK_METHOD(void, SetFontColor, (const Color& color), (override));
    // An empty pointer by default.
    MOCK_METHOD(std::shared_ptr<Category>, GetParent, (), (override));
    MOCK_METHOD(void, SetParent, (const std::shared_ptr<Category>& parent), (override));
    MOCK_METHOD(void, HandleInvalidName, (const std::string& name), (override));
    MOCK_METHOD(void, HandleUsedName, (const std::string& name), (override));
    MOCK_METHOD(void, HandleSaveFailure, (const std::string& message), (override));
    MOCK_METHOD(void, EndModalOk, (), (override));
};

}  // namespace chronark::testing
