/*
 * Stands in for two small dialogs, one that picks a category and one that picks a container. In
 * both, a test sets the selection and then checks the title, the message or the closing call.
 */
#pragma once

#include "dialogs/setcategory/setcategoryview.h"
#include "dialogs/setcontainer/setcontainerview.h"

#include <gmock/gmock.h>

namespace chronark::testing {

class MockSetCategoryView : public SetCategoryView {
  public:
    MOCK_METHOD(void, PopulateCategories, (), (override));
    // An empty pointer unless configured, and the same goes for GetSelectedContainer.
    MOCK_METHOD(std::shared_ptr<Category>, GetSelectedCategory, (), (override));
    MOCK_METHOD(void, SetTitle, (const std::string& title), (override));
    MOCK_METHOD(void, DisplayErrorMessage, (const std::string& message), (override));
    MOCK_METHOD(void, EndModalOk, (), (override));
};

class MockSetContainerView : public SetContainerView {
  public:
    MOCK_METHOD(void, PopulateContainers, (), (override));
    MOCK_METHOD(std::shared_ptr<Container>, GetSelectedContainer, (), (override));
    MOCK_METHOD(void, SetTitle, (const std::string& title), (override));
    MOCK_METHOD(void, DisplayInformationMessage,
                (const std::string& caption, const std::string& message), (override));
    MOCK_METHOD(void, EndModalOk, (), (override));
};

}  // namespace chronark::testing
