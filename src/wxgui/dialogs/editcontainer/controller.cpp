/*
 * Runs the container editor against an abstract view: on_init chooses the container and fills the
 * fields, and OK checks the name and copies the fields in. Whether a container was passed in
 * decides the rest: an existing one goes through save_existing, a new one is updated in memory
 * without a save. on_init must run before OK is handled.
 */
#include "wxgui/dialogs/editcontainer/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "general/translation.h"

#include <utility>

namespace chronark {

EditContainerDialogController::EditContainerDialogController(EditContainerDialogView& view)
    : view_(view) {
    operation("on_ok_clicked", [this](wxEvent&) { on_ok_clicked(); });
}

void EditContainerDialogController::on_init(MemoryDB& db, std::shared_ptr<Container> container) {
    // Recorded before the move empties the parameter; on_ok_clicked relies on it later, when
    // container_ is set in both cases.
    is_updating_ = container != nullptr;
    container_ = is_updating_ ? std::move(container) : db.new_container({.text = ""});
    view_.PopulateCategories();
    view_.SetName(container_->get_text());
    view_.SetCategory(container_->get_category());
}

void EditContainerDialogController::on_ok_clicked() {
    const std::string name = view_.GetName();
    if (name.empty()) {
        view_.DisplayInvalidName(fill(tr("Field '%s' can't be empty."), {tr("Name")}));
        return;
    }
    const std::shared_ptr<Category> category = view_.GetCategory();
    if (is_updating_) {
        save_existing(name, category);
    } else {
        container_->update_properties(name, category);
    }
    view_.EndModalOk();
}

void EditContainerDialogController::save_existing(const std::string& name,
                                                  const std::shared_ptr<Category>& category) {
    // Both old values are held in locals before update_properties overwrites them, so that a
    // failed save can put them back.
    const std::string old_name = container_->get_text();
    const std::shared_ptr<Category> old_category = container_->get_category();
    container_->update_properties(name, category);
    try {
        container_->save();
    } catch (...) {
        // The caller's container stays as the document still holds it.
        container_->update_properties(old_name, old_category);
        // Passes on through on_ok_clicked, which therefore does not reach EndModalOk.
        throw;
    }
}

}  // namespace chronark
