/*
 * Shows a file chooser with a preview message and runs the import inside the main window's edit
 * gate. A changed path goes to the controller, which asks for a delayed preview; when the timer
 * fires, the controller examines the path and answers through SetSuccess or SetError. OK goes to
 * the controller as well, which closes the dialog only after a merge.
 */
#include "wxgui/dialogs/importevents/view.h"

#include "db/chosenpath.h"
#include "db/utils.h"
#include "general/translation.h"
#include "wxgui/components/feedbacktext.h"
#include "wxgui/components/filechooser.h"
#include "wxgui/frames/mainframe/menus/filemenuframe.h"
#include "wxgui/utils/wildcardhelper.h"

namespace chronark {

const char* const ImportEventsDialog::LAYOUT = R"~(
<BoxSizerVertical>
  <Header label="$(header)" border="ALL"/>
  <FileChooser name="file_chooser" dialog_wildcard="$(wildcard)" border="LEFT|RIGHT"
               event_EVT_FILE_PATH_CHANGED="on_file_path_changed"/>
  <FeedbackText name="feedback_text" width="300" height="70" border="ALL" proportion="1"/>
  <DialogButtonsOkCancelSizer border="LEFT|BOTTOM|RIGHT"
                              event_EVT_BUTTON__ID_OK="on_ok_clicked"/>
</BoxSizerVertical>
)~";

Variables ImportEventsDialog::layout_variables() {
    const WildcardHelper<> helper(tr("Chronark files"), {"chronark", "ics"});
    return {{"header", tr("Select chronark to import from:")},
            {"wildcard", helper.wildcard_string()}};
}

ImportEventsDialog::ImportEventsDialog(MemoryDB& db, StorageUi& storage_ui, wxWindow* parent)
    : Dialog(parent, tr("Import events")), controller_(*this, storage_ui), preview_timer_(this) {
    build(LAYOUT, controller_, layout_variables());
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { controller_.on_preview_due(); });
    // Previews at once, reading the file chooser and writing the message, so it must follow build.
    controller_.on_init(db);
}

std::string ImportEventsDialog::GetFilePath() const {
    return get<FileChooser>("file_chooser").GetFilePath();
}

void ImportEventsDialog::SetSuccess(const std::string& text) {
    get<FeedbackText>("feedback_text").SetSuccess(text);
    Layout();
}

void ImportEventsDialog::SetError(const std::string& text) {
    get<FeedbackText>("feedback_text").SetError(text);
    Layout();
}

void ImportEventsDialog::EndModalOk() {
    // The qualifier is needed: an unqualified call would come back to this override without end.
    Dialog::EndModalOk();
}

void ImportEventsDialog::SchedulePreview() {
    // Starting a running timer restarts it, so quick typing gives one preview: changes at 0 and
    // 300 ms lead to a single one at 800 ms.
    preview_timer_.StartOnce(PREVIEW_DELAY_MS);
}

void open_import_events_dialog(wxWindow& parent, FileMenuFrame& frame, StorageUi& storage_ui) {
    safe_locking(frame.edit_controller(), [&] {
        MemoryDB* shown = frame.chronark();
        if (shown == nullptr) {
            return;
        }
        // Created with new because Destroy deletes the window itself, possibly after this function
        // has returned.
        auto* dialog = new ImportEventsDialog(*shown, storage_ui, &parent);
        // The dialog goes also when the merge fails; the failure then goes on.
        struct Destroy {
            ImportEventsDialog* dialog;
            ~Destroy() { dialog->Destroy(); }
        } destroy{dialog};
        // The result is not needed: when the dialog ends with OK, the controller has already
        // merged the events.
        dialog->ShowModal();
    });
}

}  // namespace chronark
