#pragma once

#include "wxgui/dialogs/importevents/controller.h"
#include "wxgui/framework/dialog.h"

#include <wx/timer.h>

namespace chronark {

class FileMenuFrame;
class MemoryDB;
class StorageUi;

// "Import events": a path, the preview of what it holds, and OK to merge its events into
// the open document.
class ImportEventsDialog : public Dialog, public ImportEventsDialogView {
  public:
    ImportEventsDialog(MemoryDB& db, StorageUi& storage_ui, wxWindow* parent = nullptr);

    std::string GetFilePath() const override;
    void SetSuccess(const std::string& text) override;
    void SetError(const std::string& text) override;
    void SchedulePreview() override;
    void EndModalOk() override;

    static const char* const LAYOUT;
    static Variables layout_variables();
    // How long the path text rests before it is previewed.
    static constexpr int PREVIEW_DELAY_MS = 500;

  private:
    ImportEventsDialogController controller_;
    wxTimer preview_timer_;
};

// Inside the edit gate of the main window: shows the dialog over the shown document. A
// refused gate (read-only, locked, changed on disk) shows no dialog.
void open_import_events_dialog(wxWindow& parent, FileMenuFrame& frame, StorageUi& storage_ui);

}  // namespace chronark
