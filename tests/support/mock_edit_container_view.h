/*
 * Stands in for the container dialog: a test feeds name and category through the getters and
 * checks whether the controller shows an error or closes.
 */
#pragma once

#include "wxgui/dialogs/editcontainer/controller.h"

#include <gmock/gmock.h>

namespace chronark::testing {

class MockEditContainerView : public EditContainerDialogView {
  public:
    MOCK_METHOD(void, PopulateCategories, (), (override));
    MOCK_METHOD(std::string, GetName, (), (override));
    MOCK_METHOD(void, SetName, (const std::string& name), (override));
    // Returns an empty pointer unless the test configures a category.
    MOCK_METHOD(std::shared_ptr<Category>, GetCategory, (), (override));
    MOCK_METHOD(void, SetCategory, (const std::shared_ptr<Category>& category), (override));
    MOCK_METHOD(void, DisplayInvalidName, (const std::string& message), (override));
    MOCK_METHOD(void, EndModalOk, (), (override));
};

}  // namespace chronark::testing
