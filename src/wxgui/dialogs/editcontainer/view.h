#pragma once

#include "wxgui/dialogs/editcontainer/controller.h"
#include "wxgui/framework/dialog.h"

#include <memory>
#include <string>

namespace chronark {

class Container;
class MemoryDB;

// Edits a container's name and category, or collects them for a new container (none
// given), which the caller takes with GetEditedContainer after OK.
class EditContainerDialog : public Dialog, public EditContainerDialogView {
  public:
    EditContainerDialog(wxWindow* parent, const std::string& title, MemoryDB& db,
                        std::shared_ptr<Container> container);

    const std::shared_ptr<Container>& GetEditedContainer() const {
        return controller_.get_edited_container();
    }

    void PopulateCategories() override;
    std::string GetName() override;
    void SetName(const std::string& name) override;
    std::shared_ptr<Category> GetCategory() override;
    void SetCategory(const std::shared_ptr<Category>& category) override;
    void DisplayInvalidName(const std::string& message) override;
    void EndModalOk() override;

    static const char* const LAYOUT;
    static Variables layout_variables(MemoryDB& db);

  private:
    EditContainerDialogController controller_;
};

// The container editor titled "Add Container" for a new container, shown modally over the
// parent without an edit gate of its own: the new container, not stored, or nullptr after
// Cancel.
std::shared_ptr<Container> add_container_from(wxWindow& parent, MemoryDB& db);

}  // namespace chronark
