#pragma once

#include "drassel/controller.h"

#include <memory>
#include <string>

namespace chronark {

class Category;
class Container;
class MemoryDB;

// What the container editor's controller asks of its view.
class EditContainerDialogView {
  public:
    virtual ~EditContainerDialogView() = default;
    // Fills the category choice with every category and nothing selected.
    virtual void PopulateCategories() = 0;
    // The name field's text with surrounding blanks removed.
    virtual std::string GetName() = 0;
    virtual void SetName(const std::string& name) = 0;
    // nullptr for the blank entry.
    virtual std::shared_ptr<Category> GetCategory() = 0;
    virtual void SetCategory(const std::shared_ptr<Category>& category) = 0;
    // The error box with the message, then the focus on the name field, its text selected.
    virtual void DisplayInvalidName(const std::string& message) = 0;
    virtual void EndModalOk() = 0;
};

// Edits a container's name and category. An existing container is saved on OK, in one
// "Save container" step; a new one is only handed back, to be stored with its first
// sub-event, so that no empty container is ever stored from here.
class EditContainerDialogController : public drassel::ControllerBase {
  public:
    explicit EditContainerDialogController(EditContainerDialogView& view);

    // A new, unsaved container with an empty name when none is given.
    void on_init(MemoryDB& db, std::shared_ptr<Container> container);
    void on_ok_clicked();

    // The container edited: after OK with the fields copied in (and saved when it existed).
    const std::shared_ptr<Container>& get_edited_container() const { return container_; }

  private:
    void save_existing(const std::string& name, const std::shared_ptr<Category>& category);

    EditContainerDialogView& view_;
    std::shared_ptr<Container> container_;
    bool is_updating_ = false;
};

}  // namespace chronark
