#pragma once

#include "drassel/controller.h"

#include <memory>
#include <string>

namespace chronark {

class MemoryDB;
class StorageUi;

// What the controller of the Import events dialog asks of its view.
class ImportEventsDialogView {
  public:
    virtual ~ImportEventsDialogView() = default;
    virtual std::string GetFilePath() const = 0;
    // The preview message in black or red.
    virtual void SetSuccess(const std::string& text) = 0;
    virtual void SetError(const std::string& text) = 0;
    // Runs `on_preview_due` once the path text has rested for about half a second,
    // replacing any preview still waiting.
    virtual void SchedulePreview() = 0;
    virtual void EndModalOk() = 0;
};

// Previews the document a path names and merges its events into the open document on
// OK. The preview document is only read, never edited, and dropped with the dialog.
class ImportEventsDialogController : public drassel::ControllerBase {
  public:
    ImportEventsDialogController(ImportEventsDialogView& view, StorageUi& storage_ui);
    ~ImportEventsDialogController();

    void on_init(MemoryDB& db);
    // A change of the path text drops the previewed document; the new text is previewed
    // once it has rested. A folder is read only after OK, since previewing it reads every
    // file below it: a typed "/" must not walk the whole file system.
    void on_file_path_changed();
    void on_preview_due();
    // Merges the previewed document's events in one transaction and closes the dialog.
    // A path not previewed yet (a folder, or text still resting) is previewed instead.
    void on_ok_clicked();

    bool has_document_to_import() const { return static_cast<bool>(to_import_); }

  private:
    void preview(bool folder_allowed);

    ImportEventsDialogView& view_;
    StorageUi& storage_ui_;
    MemoryDB* db_ = nullptr;
    std::unique_ptr<MemoryDB> to_import_;
    std::string previewed_path_;
    bool folder_waiting_ = false;
};

}  // namespace chronark
