#pragma once

#include "db/newkinds.h"
#include "drassel/controller.h"

#include <optional>
#include <string>
#include <vector>

namespace chronark {

class FileMenuFrame;
class StorageUi;

// What the controller of the new-chronark dialog asks of its view.
class FileNewDialogView {
  public:
    virtual ~FileNewDialogView() = default;
    // Fills the list and gives it the keyboard focus.
    virtual void SetItems(const std::vector<std::string>& labels) = 0;
    // Selects the entry and informs the controller as a user's selection would.
    virtual void SelectItem(int index) = 0;
    virtual void SetDescription(const std::string& text) = 0;
};

// Keeps the kinds and the one selected; the first is selected when the dialog opens, so
// OK without a click gives a Gregorian chronark.
class FileNewDialogController : public drassel::ControllerBase {
  public:
    explicit FileNewDialogController(FileNewDialogView& view);

    void on_init(std::vector<NewChronarkKind> items);
    void on_selection_changed(int index);
    const NewChronarkKind* get_selection() const;

  private:
    FileNewDialogView& view_;
    std::vector<NewChronarkKind> items_;
    std::optional<std::size_t> selection_;
};

// After OK in the dialog: asks where the new document of the kind goes (the directory
// chooser for the directory kind, the file dialog for new files) and has the main window
// open or create it there. A cancelled prompt opens nothing.
void create_new_chronark(const NewChronarkKind& kind, FileMenuFrame& frame, StorageUi& storage_ui);

}  // namespace chronark
