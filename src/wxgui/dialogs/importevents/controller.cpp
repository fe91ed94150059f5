/*
 * Opens the document at the entered path as a preview and, on OK, merges it into the open one.
 * Between calls, previewed_path_ holds the text last examined, to_import_ the document ready to
 * merge, and folder_waiting_ whether a folder still needs an OK before it is read. on_init has to
 * come first, since a preview compares its time type with that of db_.
 */
#include "wxgui/dialogs/importevents/controller.h"

#include "canvas/data/memorydb/db.h"
#include "db/db.h"
#include "general/translation.h"

#include <wx/event.h>

#include <exception>
#include <filesystem>

namespace chronark {
namespace {

// These names go to db_open although no such file need exist, so the existence test has to let
// them pass.
bool is_tutorial(const std::string& path) {
    return path == ":tutorial:" || path == ":numtutorial:";
}

}  // namespace

ImportEventsDialogController::ImportEventsDialogController(ImportEventsDialogView& view,
                                                           StorageUi& storage_ui)
    : view_(view), storage_ui_(storage_ui) {
    operation("on_file_path_changed", [this](wxEvent&) { on_file_path_changed(); });
    operation("on_ok_clicked", [this](wxEvent&) { on_ok_clicked(); });
}

// Defined where MemoryDB is a complete type, which the unique_ptr needs to delete it.
ImportEventsDialogController::~ImportEventsDialogController() = default;

void ImportEventsDialogController::on_init(MemoryDB& db) {
    db_ = &db;
    preview(false);
}

void ImportEventsDialogController::on_file_path_changed() {
    to_import_.reset();
    folder_waiting_ = false;
    view_.SchedulePreview();
}

void ImportEventsDialogController::on_preview_due() {
    if (view_.GetFilePath() != previewed_path_) {
        preview(false);
    }
}

void ImportEventsDialogController::preview(bool folder_allowed) {
    to_import_.reset();
    folder_waiting_ = false;
    const std::string path = view_.GetFilePath();
    previewed_path_ = path;
    std::error_code error;
    // With an error code, a path that cannot be examined counts as absent instead of throwing out
    // of an event handler.
    const bool exists = !path.empty() && std::filesystem::exists(path, error);
    if (!is_tutorial(path) && !exists) {
        view_.SetError(tr("File does not exist."));
        return;
    }
    if (!folder_allowed && std::filesystem::is_directory(path, error)) {
        folder_waiting_ = true;
        view_.SetSuccess(
            fill(tr("%s is a folder: press OK to read the events of its files."), {path}));
        return;
    }
    std::unique_ptr<MemoryDB> opened;
    try {
        opened = db_open(path, storage_ui_);
    } catch (const std::exception& failure) {
        view_.SetError(fill(tr("Unable to load events: %s."), {failure.what()}));
        return;
    }
    // Compared before to_import_ is set, so OK cannot merge a document of another time type.
    if (opened->get_time_type().name() != db_->get_time_type().name()) {
        view_.SetError(tr("The selected chronark has a different time type."));
        return;
    }
    const auto count = std::to_string(opened->get_all_events().size());
    // Set only after the checks have passed: a return above leaves it null, and OK then has
    // nothing to merge.
    to_import_ = std::move(opened);
    view_.SetSuccess(fill(tr("%d events will be imported."), {count}));
}

void ImportEventsDialogController::on_ok_clicked() {
    // Text changed since the last preview is only previewed by this click; a further OK merges it.
    if (view_.GetFilePath() != previewed_path_) {
        preview(false);
        return;
    }
    // A folder takes two clicks: the first reads it and shows the number of events, the second
    // merges them.
    if (folder_waiting_) {
        preview(true);
        return;
    }
    if (!to_import_) {
        return;
    }
    db_->import_db(*to_import_);
    view_.EndModalOk();
}

}  // namespace chronark
