#pragma once

#include <memory>
#include <string>

namespace chronark {

class Container;

// What the set-container controller needs of the dialog. The dialog implements it; tests
// use a mock.
class SetContainerView {
  public:
    virtual ~SetContainerView() = default;

    // Fills the choice with the document's containers, the blank entry selected.
    virtual void PopulateContainers() = 0;
    // nullptr for the blank entry; a container made through "Add new" is not stored yet.
    virtual std::shared_ptr<Container> GetSelectedContainer() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // An information box over the dialog.
    virtual void DisplayInformationMessage(const std::string& caption,
                                           const std::string& message) = 0;
    // Ends the dialog with OK.
    virtual void EndModalOk() = 0;
};

// The box that names the selected items left where they were.
std::string skipped_items_message(int count);

}  // namespace chronark
