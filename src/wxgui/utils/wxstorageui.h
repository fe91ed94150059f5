#pragma once

#include "db/storageui.h"

namespace chronark {

// The boxes and dialogs of the document storage, shown with the program's windows: the
// warning box, the directory chooser and file dialog for a new document, and the
// iCalendar options dialog.
class WxStorageUi : public StorageUi {
  public:
    void display_warning_message(const std::string& text) override;
    std::optional<std::filesystem::path> choose_directory() override;
    std::optional<std::filesystem::path> choose_new_file(
        const std::filesystem::path& current_path) override;
    IcsImportOptions ask_ics_import_options() override;
};

}  // namespace chronark
