/*
 * Keeps the offered kinds with the index of the selected one, and turns an accepted kind into a
 * document opened by the main window. on_init fills the view and has it select the first entry;
 * that comes back through on_selection_changed, which sets the index and the description together.
 */
#include "wxgui/dialogs/filenewdialog/controller.h"

#include "db/utils.h"
#include "wxgui/frames/mainframe/menus/filemenuframe.h"

#include <wx/event.h>

namespace chronark {

FileNewDialogController::FileNewDialogController(FileNewDialogView& view) : view_(view) {
    operation("on_selection_changed", [this](wxEvent& event) {
        on_selection_changed(static_cast<wxCommandEvent&>(event).GetSelection());
    });
}

void FileNewDialogController::on_init(std::vector<NewChronarkKind> items) {
    selection_.reset();
    items_ = std::move(items);
    std::vector<std::string> labels;
    for (const auto& item : items_) {
        labels.push_back(item.text);
    }
    view_.SetItems(labels);
    if (!items_.empty()) {
        view_.SelectItem(0);
    }
}

void FileNewDialogController::on_selection_changed(int index) {
    // A list box reports -1 when nothing is selected; such an index leaves the former selection
    // and description in place.
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) {
        return;
    }
    selection_ = static_cast<std::size_t>(index);
    view_.SetDescription(items_[*selection_].description);
}

const NewChronarkKind* FileNewDialogController::get_selection() const {
    // The pointer leads into items_, so it holds only until the next on_init or the end of the
    // controller.
    return selection_ ? &items_[*selection_] : nullptr;
}

void create_new_chronark(const NewChronarkKind& kind, FileMenuFrame& frame, StorageUi& storage_ui) {
    const auto timetype = kind.is_directory() ? nullptr : kind.timetype();
    const auto path = get_new_path_from_user(
        storage_ui, kind.is_directory() ? NewPathKind::directory : NewPathKind::file,
        frame.GetChronarkPath().value_or(""));
    if (path) {
        frame.open_or_create_a_chronark(path->string(), timetype.get());
    }
}

}  // namespace chronark
