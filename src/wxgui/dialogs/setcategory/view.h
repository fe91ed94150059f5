#pragma once

#include "canvas/data/base.h"
#include "dialogs/setcategory/controller.h"
#include "wxgui/framework/dialog.h"
#include "wxgui/framework/operations.h"

#include <vector>

namespace chronark {

class MainFrame;
class MemoryDB;

// Gives one category to the selected items, or to every item without a category when no
// ids are given.
class SetCategoryDialog : public Dialog, public SetCategoryView {
  public:
    SetCategoryDialog(wxWindow* parent, MemoryDB& db, std::vector<Id> selected_event_ids = {});

    void PopulateCategories() override;
    std::shared_ptr<Category> GetSelectedCategory() override;
    void SetTitle(const std::string& title) override;
    using wxDialog::SetTitle;
    void DisplayErrorMessage(const std::string& message) override;
    void EndModalOk() override;

    static const char* const LAYOUT;
    static Variables layout_variables(MemoryDB& db);

  private:
    SetCategoryDialogController controller_{*this};
    Operations operations_{{"on_ok_clicked", [this] { controller_.on_ok_clicked(); }}};
};

// The dialog over the main window's document for every item without a category, and for
// the selected items. The caller holds the edit gate.
void open_set_category_dialog(MainFrame& main_frame);
void open_set_category_dialog_for_selected_events(MainFrame& main_frame);

}  // namespace chronark
