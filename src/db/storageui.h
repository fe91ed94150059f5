#pragma once

#include "dataimport/icsoptions.h"

#include <filesystem>
#include <optional>
#include <string>

namespace chronark {

// The boxes and dialogs that opening and storing documents show. The GUI implements it;
// tests use a mock. The storage keeps only a reference for the span of one call.
class StorageUi {
  public:
    virtual ~StorageUi() = default;

    // A modal box titled "Warning" with the text.
    virtual void display_warning_message(const std::string& text) = 0;
    // The directory chooser; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> choose_directory() = 0;
    // The file dialog in new-file mode, starting at the current path; nothing when the
    // user cancels.
    virtual std::optional<std::filesystem::path> choose_new_file(
        const std::filesystem::path& current_path) = 0;
    // The options dialog of the iCalendar import, shown modally; its three check boxes.
    virtual IcsImportOptions ask_ics_import_options() = 0;
};

}  // namespace chronark
