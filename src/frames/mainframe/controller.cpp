/*
 * Keeps one open document and its window in step, and guards changes to that document. Opening
 * replaces the shown document once the new one has loaded, then refreshes the window and remembers
 * the file's modification time. ok_to_edit compares that time with the file's and takes the lock;
 * edit_ends remembers the new time and drops the lock. Saving the view state passes the same gate,
 * so it can be refused or raise a question too.
 */
#include "frames/mainframe/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "config/dotfile.h"
#include "general/translation.h"
#include "meta/about.h"
#include "utils/utils.h"

#include <iostream>
#include <system_error>

namespace chronark {
namespace fs = std::filesystem;

namespace {

// Full precision, as the file system keeps it; none when the time can't be read.
std::optional<fs::file_time_type> modification_time(const fs::path& path) {
    std::error_code error;
    const auto time = fs::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    return time;
}

// A link counts, dangling or not.
bool something_at(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// Follows links, so a dangling link counts as missing here, unlike in something_at.
bool file_or_folder_at(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

MainFrameController::MainFrameController(MainFrameView& view, OpenFunction open, Config& config)
    : MainFrameController(view, std::move(open), config, LockHandler(view, std::cout)) {}

MainFrameController::MainFrameController(MainFrameView& view, OpenFunction open, Config& config,
                                         LockHandler lock_handler)
    : view_(view),
      open_(std::move(open)),
      config_(config),
      lock_handler_(std::move(lock_handler)),
      error_dialog_([&view](const std::string& message, bool yes_no) {
          return view.DisplayErrorMessage(message, yes_no);
      }) {}

void MainFrameController::populate() {
    if (config_.has_files()) {
        open_or_create_a_chronark(config_.first_file());
    } else if (config_.has_recently_opened_files()) {
        open_chronark_if_exists(*config_.get_latest_recently_opened_file());
    }
}

void MainFrameController::open_or_create_a_chronark(const std::optional<std::string>& path,
                                                    const TimeType* time_type,
                                                    bool save_current_data) {
    if (!path) {
        return;
    }
    // Must come before chronark_ is replaced, since the gate and the save work on the current
    // document. Coming before the load as well, it lets a reopened path be read after the save.
    if (save_current_data && chronark_) {
        save_view_state();
    }
    std::shared_ptr<MemoryDB> document;
    try {
        document = open_(*path, time_type);
    } catch (...) {
        const auto failure = std::current_exception();
        exception_report(
            fill(tr("Unable to open chronark '%s'."), {*path}) + "\n\n" + ex_msg(failure), failure,
            error_dialog_,
            [this](const std::exception_ptr& error) { view_.DisplayErrorInformation(error); });
        // The load has replaced nothing yet, so the old document stays open and last_changed_
        // still belongs to it.
        return;
    }
    config_.append_recently_opened(*path);
    view_.UpdateOpenRecentSubmenu();
    document->set_path(*path);
    // The document shown until now goes only once the new one is shown.
    std::swap(chronark_, document);
    view_.DisplayChronark(chronark_);
    view_.DisplayReadonly(chronark_->is_read_only() ? tr("read-only") : std::string());
    // Read after the load, so that a file the load itself created is not taken for someone else's
    // change at the next edit.
    last_changed_ = modification_time(*path);
    view_.UpdateNavigationMenuItems();
    view_.EnableDisableMenus();
    view_.SetTitle(get_title(*path));
}

void MainFrameController::open_chronark_if_exists(const std::string& path) {
    if (file_or_folder_at(path)) {
        open_or_create_a_chronark(path);
    } else {
        view_.DisplayErrorMessage(fill(tr("File '%s' does not exist."), {path}), false);
    }
}

// After true the caller must call edit_ends, also when its edit fails, or a lock taken here stays
// behind. A lock file made by this process refuses as well, so locked edits can't be nested.
bool MainFrameController::ok_to_edit() {
    if (!chronark_) {
        return true;
    }
    if (chronark_->is_read_only()) {
        return false;
    }
    const fs::path path = chronark_->path();
    if (lock_handler_.locked(path)) {
        view_.DisplayUnownedWarning(std::string(LOCKED_WARNING));
        return false;
    }
    if (!something_at(path)) {
        return take_lock();
    }
    const auto changed = modification_time(path);
    // A strictly later time counts as changed: with 10:00:00 remembered, 10:00:05 asks and
    // 10:00:00 passes. A readable time where none was remembered asks too.
    if (changed && (!last_changed_ || *changed > *last_changed_)) {
        if (view_.AskYesNo(
                tr("Someone else has changed the Chronark.\nYou have two choices!\n  1. Set "
                   "Chronark in Read-Only mode.\n  2. Synchronize Chronark.\n\nDo you want to "
                   "Synchronize?"))) {
            // Passing false skips saving the view state, which would come back through this gate,
            // find the same newer time and ask again.
            open_or_create_a_chronark(chronark_->path(), nullptr, false);
            view_.RedrawCanvas();
        } else {
            set_chronark_in_readonly_mode();
        }
        // Refused even after synchronizing, because chronark_ may now be another object than the
        // one the caller prepared its edit for.
        return false;
    }
    if (changed) {
        return take_lock();
    }
    return true;
}

bool MainFrameController::take_lock() {
    try {
        lock_handler_.lock(chronark_->path(), *chronark_);
    } catch (const LockedException&) {
        // The lock handler has already told the user why.
        return false;
    }
    return true;
}

// May also be called after a refusal: without a lock file naming this process it changes nothing.
void MainFrameController::edit_ends() {
    if (!chronark_) {
        return;
    }
    const fs::path path = chronark_->path();
    // The time is read before unlocking; the other way round, another process could write in
    // between and its change would pass as already known.
    if (lock_handler_.the_lock_is_mine(path)) {
        // This process's own write during the edit is not someone else's change.
        last_changed_ = modification_time(path);
        lock_handler_.unlock(path);
    }
}

std::vector<std::shared_ptr<Category>> MainFrameController::get_visible_categories() {
    auto categories = chronark_->get_categories();
    if (config_.filtered_listbox_export()) {
        const ViewProperties& view = view_.GetViewProperties();
        std::erase_if(categories, [&view](const std::shared_ptr<Category>& category) {
            return !view.is_category_visible(*category);
        });
    }
    return categories;
}

void MainFrameController::set_chronark_in_readonly_mode() {
    chronark_->set_readonly();
    view_.DisplayReadonly(tr("read-only"));
    view_.EnableDisableMenus();
}

void MainFrameController::exit() {
    const WindowGeometry geometry = view_.GetWindowGeometry();
    config_.set_window_size({geometry.width, geometry.height});
    config_.set_window_pos({geometry.x, geometry.y});
    config_.set_window_maximized(geometry.maximized);
    config_.set_sidebar_width(view_.GetSidebarWidth());
    config_.write();
    if (chronark_) {
        // The window must still exist here, because the gate may show boxes and the view state is
        // read from it.
        save_view_state();
    }
    view_.DestroyFrame();
}

void MainFrameController::save_view_state() {
    try {
        if (ok_to_edit()) {
            try {
                chronark_->save_view_properties(view_.GetViewProperties());
            } catch (...) {
                edit_ends();
                throw;
            }
        }
        edit_ends();
    } catch (...) {
        show_failure(std::current_exception());
    }
}

void MainFrameController::show_failure(const std::exception_ptr& failure) {
    view_.DisplayErrorMessage(ex_msg(failure), false);
}

}  // namespace chronark
