#pragma once

#include <optional>
#include <string>

namespace chronark {

class EditController;
class MemoryDB;
class TimeType;
class ViewProperties;

// What the File menu's commands and dialogs need of the main window and its controller.
class FileMenuFrame {
  public:
    virtual ~FileMenuFrame() = default;

    // The path of the shown document; nothing while none is shown.
    virtual std::optional<std::string> GetChronarkPath() const = 0;
    // The shown document, or none. Callers ask again after the edit gate, which may have
    // reloaded it.
    virtual MemoryDB* chronark() = 0;
    virtual const ViewProperties& view_properties() const = 0;
    // The edit gate of the main frame's controller.
    virtual EditController& edit_controller() = 0;
    // Opens the document at the path, creating one of the time type when it does not
    // exist; with `save_current_view`, the view of the shown document is stored first.
    virtual void open_or_create_a_chronark(const std::string& path,
                                           const TimeType* timetype = nullptr,
                                           bool save_current_view = true) = 0;
    // Opens the path when something is there, else shows "File '%s' does not exist.".
    virtual void open_chronark_if_exists(const std::string& path) = 0;
    // Closes the main window, which then runs its exit sequence.
    virtual void close_window() = 0;
};

}  // namespace chronark
