#include "canvas/input/editdrag.h"

#include "canvas/data/memorydb/db.h"
#include "general/errors.h"
#include "general/translation.h"

namespace chronark {

namespace {

MemoryDB& shown_document(DragCanvas& canvas) {
    MemoryDB* db = canvas.chronark();
    if (db == nullptr) {
        throw ValueError(tr("No chronark set"));
    }
    return *db;
}

}  // namespace

EditDragInputHandler::EditDragInputHandler(InputHandlerState& state, DragCanvas& canvas,
                                           const std::string& transaction_name)
    : ScrollViewInputHandler(state, canvas),
      db_(shown_document(canvas)),
      transaction_(db_.transaction(transaction_name)) {}

// A drag dropped without an end (the holder went away) changes nothing.
EditDragInputHandler::~EditDragInputHandler() {
    rollback_if_open();
}

void EditDragInputHandler::left_mouse_up() {
    if (!end_scroll_drag()) {
        return;
    }
    run_every_step({
        [this] { state_.display_status(""); },
        [this] { transaction_->commit(); },
        [this] { leave(); },
    });
}

void EditDragInputHandler::cancel() {
    if (!end_scroll_drag()) {
        return;
    }
    run_every_step({
        [this] { rollback_if_open(); },
        [this] { canvas_.Redraw(); },
        [this] { state_.display_status(""); },
        [this] { leave(); },
    });
}

void EditDragInputHandler::rollback_if_open() noexcept {
    if (!transaction_->is_open()) {
        return;
    }
    try {
        transaction_->rollback();
    } catch (const TransactionError&) {
        // Only when a change inside the drag left a transaction of its own open; the edit
        // gate that the drag holds keeps every other edit out.
    }
}

// After a failed commit the transaction may still be open: it is rolled back, so that the
// document is never left inside the drag's change.
void EditDragInputHandler::leave() {
    run_every_step({
        [this] { rollback_if_open(); },
        [this] { state_.edit_ends(); },
        [this] { state_.change_to_no_op(); },
    });
}

}  // namespace chronark
