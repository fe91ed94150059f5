#pragma once

#include "wxgui/dialogs/editcategory/controller.h"
#include "wxgui/framework/dialog.h"

#include <memory>
#include <string>

namespace chronark {

class Category;
class MemoryDB;

// Creates a category (none given) or changes one, saving it on OK. Its callers run it
// inside the edit gate they hold.
class EditCategoryDialog : public Dialog, public EditCategoryDialogView {
  public:
    EditCategoryDialog(wxWindow* parent, const std::string& title, MemoryDB& db,
                       std::shared_ptr<Category> category);

    const std::shared_ptr<Category>& GetEditedCategory() const {
        return controller_.get_edited_category();
    }

    void PopulateCategories(const std::shared_ptr<Category>& exclude) override;
    std::string GetName() override;
    void SetName(const std::string& name) override;
    Color GetColor() override;
    void SetColor(const Color& color) override;
    Color GetProgressColor() override;
    void SetProgressColor(const Color& color) override;
    Color GetDoneColor() override;
    void SetDoneColor(const Color& color) override;
    Color GetFontColor() override;
    void SetFontColor(const Color& color) override;
    // The parent category of the edit, not the parent window: they hide the toolkit's.
    std::shared_ptr<Category> GetParent() override;
    void SetParent(const std::shared_ptr<Category>& parent) override;
    void HandleInvalidName(const std::string& name) override;
    void HandleUsedName(const std::string& name) override;
    void HandleSaveFailure(const std::string& message) override;
    void EndModalOk() override;

    static const char* const LAYOUT;
    static Variables layout_variables(MemoryDB& db);

  private:
    Color color_of(const char* picker);
    void set_color_of(const char* picker, const Color& color);

    EditCategoryDialogController controller_;
};

// The category editor titled "Add Category" for a new category, shown modally over the
// parent without an edit gate of its own: the category it saved, or nullptr after Cancel.
std::shared_ptr<Category> add_category_from(wxWindow& parent, MemoryDB& db);

}  // namespace chronark
