#pragma once

#include <functional>
#include <optional>
#include <string>

namespace chronark {

class FileMenuFrame;

// The file dialog of a purpose (FUNC_OPEN, FUNC_SAVE_AS): the chosen path, normalised and
// checked, or nothing when the user cancelled or the path was refused.
using FilePathDialog =
    std::function<std::optional<std::string>(int func, const std::string& current_path)>;

// The File menu's open, Save As, recent-file and exit commands on the main window.
class FileMenuController {
  public:
    FileMenuController(FileMenuFrame& frame, FilePathDialog ask_path)
        : frame_(frame), ask_path_(std::move(ask_path)) {}

    void open();
    // Stores the displayed view into the shown document (when the edit gate allows), writes
    // the whole document to the chosen path and shows the new file. A failure to write is
    // a ChronarkIOError for the caller to show; the shown document stays.
    void save_as();
    void open_recent(const std::string& path);
    void exit();

  private:
    FileMenuFrame& frame_;
    FilePathDialog ask_path_;
};

}  // namespace chronark
