#pragma once

#include "canvas/data/color.h"
#include "drassel/controller.h"

#include <memory>
#include <string>

namespace chronark {

class Category;
class MemoryDB;

// What the category editor's controller asks of its view.
class EditCategoryDialogView {
  public:
    virtual ~EditCategoryDialogView() = default;
    // Fills the parent choice with the category tree without the category and its subtree.
    virtual void PopulateCategories(const std::shared_ptr<Category>& exclude) = 0;
    // The name field's text with surrounding white space removed.
    virtual std::string GetName() = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual Color GetColor() = 0;
    virtual void SetColor(const Color& color) = 0;
    virtual Color GetProgressColor() = 0;
    virtual void SetProgressColor(const Color& color) = 0;
    virtual Color GetDoneColor() = 0;
    virtual void SetDoneColor(const Color& color) = 0;
    virtual Color GetFontColor() = 0;
    virtual void SetFontColor(const Color& color) = 0;
    // The parent choice's category; nullptr for its blank entry.
    virtual std::shared_ptr<Category> GetParent() = 0;
    virtual void SetParent(const std::shared_ptr<Category>& parent) = 0;
    // Each shows its error box, then puts the focus on the name field with its text selected.
    virtual void HandleInvalidName(const std::string& name) = 0;
    virtual void HandleUsedName(const std::string& name) = 0;
    // The error box with the store's refusal; the dialog stays open.
    virtual void HandleSaveFailure(const std::string& message) = 0;
    virtual void EndModalOk() = 0;
};

// Creates a category or changes one: name, four colours and parent. The fields are copied
// into the category only on OK, after the name is checked, and saved at once in one "Save
// category" step; Cancel leaves the category and the document as they were.
class EditCategoryDialogController : public drassel::ControllerBase {
  public:
    explicit EditCategoryDialogController(EditCategoryDialogView& view);

    // A new, unsaved category when none is given.
    void on_init(MemoryDB& db, std::shared_ptr<Category> category);
    void on_ok_clicked();

    const std::shared_ptr<Category>& get_edited_category() const { return category_; }

  private:
    bool name_in_use(const std::string& name);
    // Copies the fields in and saves; on a refusal the category gets its old values back.
    void save(const std::string& name);

    EditCategoryDialogView& view_;
    MemoryDB* db_ = nullptr;
    std::shared_ptr<Category> category_;
};

}  // namespace chronark
