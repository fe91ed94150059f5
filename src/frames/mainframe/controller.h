#pragma once

#include "db/utils.h"
#include "dialogs/feedback/exceptionreport.h"
#include "frames/mainframe/lockhandler.h"
#include "frames/mainframe/mainframeview.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace chronark {

class Category;
class Config;
class MemoryDB;
class TimeType;

// Turns a path (or a tutorial key) into a document; a new document file gets the time
// type, Gregorian when none is given. Fails with an exception whose text is shown.
using OpenFunction =
    std::function<std::unique_ptr<MemoryDB>(const std::string& path, const TimeType* time_type)>;

// The logic half of the main window. It opens documents and keeps the recent files, the
// title and the read-only mark in step, writes the settings and the view state at exit,
// and is the edit gate: every change of the open document runs between `ok_to_edit` and
// `edit_ends`, which refuse edits of read-only or locked documents, notice that another
// process rewrote the file, and hold the lock file for the span of one edit. It owns the
// open document; the view shows the same object.
class MainFrameController : public EditController {
  public:
    MainFrameController(MainFrameView& view, OpenFunction open, Config& config);
    MainFrameController(MainFrameView& view, OpenFunction open, Config& config,
                        LockHandler lock_handler);

    const std::shared_ptr<MemoryDB>& chronark() const { return chronark_; }

    // Opens the document named on the command line, else the newest recent one.
    void populate();
    // Nothing for no path. Saves the view state of the shown document first when asked;
    // a failed open is reported and changes nothing.
    void open_or_create_a_chronark(const std::optional<std::string>& path,
                                   const TimeType* time_type = nullptr,
                                   bool save_current_data = true);
    void open_chronark_if_exists(const std::string& path);

    bool ok_to_edit() override;
    void edit_ends() override;

    // All categories in store order, or with the setting filtered_listbox_export only the
    // visible ones.
    std::vector<std::shared_ptr<Category>> get_visible_categories();
    void set_chronark_in_readonly_mode();
    // Writes the settings and the view state, then destroys the window, also when saving
    // the view state fails (that failure is shown).
    void exit();
    void set_error_dialog(ErrorDialog dialog) { error_dialog_ = std::move(dialog); }

  private:
    bool take_lock();
    // Through the edit gate; a failure is shown and goes no further.
    void save_view_state();
    void show_failure(const std::exception_ptr& failure);

    MainFrameView& view_;
    OpenFunction open_;
    Config& config_;
    LockHandler lock_handler_;
    ErrorDialog error_dialog_;
    std::shared_ptr<MemoryDB> chronark_;
    // The document file's modification time as this process last saw it; none when the
    // file did not exist or its time could not be read.
    std::optional<std::filesystem::file_time_type> last_changed_;
};

}  // namespace chronark
