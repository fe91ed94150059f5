#pragma once

#include <memory>
#include <string>

namespace chronark {

class Category;

// What the set-category controller needs of the dialog. The dialog implements it; tests use
// a mock.
class SetCategoryView {
  public:
    virtual ~SetCategoryView() = default;

    // Fills the choice with every category as a tree, the blank entry selected.
    virtual void PopulateCategories() = 0;
    // nullptr for the blank entry.
    virtual std::shared_ptr<Category> GetSelectedCategory() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // The error box "Error" over the dialog; the focus stays where it is.
    virtual void DisplayErrorMessage(const std::string& message) = 0;
    // Ends the dialog with OK.
    virtual void EndModalOk() = 0;
};

}  // namespace chronark
