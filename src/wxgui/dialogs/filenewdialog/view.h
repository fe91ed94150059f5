#pragma once

#include "wxgui/dialogs/filenewdialog/controller.h"
#include "wxgui/framework/dialog.h"

#include <vector>

namespace chronark {

class FileMenuFrame;
class StorageUi;

// "Create new chronark": the list of the kinds of new document with the description of
// the selected one.
class FileNewDialog : public Dialog, public FileNewDialogView {
  public:
    FileNewDialog(wxWindow* parent, std::vector<NewChronarkKind> items);

    void SetItems(const std::vector<std::string>& labels) override;
    void SelectItem(int index) override;
    void SetDescription(const std::string& text) override;
    const NewChronarkKind* GetSelection() const { return controller_.get_selection(); }

    static const char* const LAYOUT;
    static Variables layout_variables();

  private:
    FileNewDialogController controller_{*this};
};

// Shows the dialog over the parent; on OK asks where the new document of the chosen kind
// goes and has the main window open or create it.
void open_file_new_dialog(wxWindow& parent, FileMenuFrame& frame, StorageUi& storage_ui);

}  // namespace chronark
