/*
 * Lets the user move rows in a list and turns the list's final order into a string of row keys.
 * The view's list is the only copy of the order while the dialog is open; the settings are written
 * only on OK. The handlers keep Up disabled on the first row and Down on the last.
 */
#include "dialogs/eventeditortabselection/controller.h"

#include "config/dotfile.h"

#include <algorithm>
#include <string>

namespace chronark {
namespace {

constexpr int LAST_ROW = static_cast<int>(CONTROL_ROWS_CREATORS.size()) - 1;

// The key must be in the table, as the search result is used without a check for the end.
std::string_view row_name(char key) {
    const auto row = std::find_if(CONTROL_ROWS_CREATORS.begin(), CONTROL_ROWS_CREATORS.end(),
                                  [key](const auto& entry) { return entry.first == key; });
    return row->second;
}

}  // namespace

void EventEditorTabSelectionDialogController::on_init(Config& config) {
    config_ = &config;
    // The settings answer the default for a stored order that is not each row once.
    std::vector<TabOrderEntry> entries;
    for (const char key : config.event_editor_tab_order()) {
        entries.emplace_back(std::string(row_name(key)), key);
    }
    view_.FillListbox(entries);
    view_.EnableBtnDown();
    // Filling the list selects the first row, which cannot move up.
    view_.DisableBtnUp();
}

// With nothing selected (-1) both buttons are enabled; on_up and on_down then return without
// moving anything.
void EventEditorTabSelectionDialogController::on_selection_changed() {
    const int selection = view_.GetSelection();
    if (selection == 0) {
        view_.DisableBtnUp();
    } else {
        view_.EnableBtnUp();
    }
    if (selection == LAST_ROW) {
        view_.DisableBtnDown();
    } else {
        view_.EnableBtnDown();
    }
}

void EventEditorTabSelectionDialogController::on_up() {
    const int selection = view_.GetSelection();
    if (selection <= 0) {
        return;
    }
    view_.MoveSelectionUp(selection);
    // selection is the index before the move, so 1 means the row is now first.
    if (selection == 1) {
        view_.DisableBtnUp();
    }
    view_.EnableBtnDown();
}

void EventEditorTabSelectionDialogController::on_down() {
    const int selection = view_.GetSelection();
    if (selection < 0 || selection >= LAST_ROW) {
        return;
    }
    view_.MoveSelectionDown(selection);
    // With six rows LAST_ROW is 5, so a row moved down from 4 is now last.
    if (selection == LAST_ROW - 1) {
        view_.DisableBtnDown();
    }
    view_.EnableBtnUp();
}

// Joins the keys from top to bottom: the table's order with "Notebook" moved up once gives
// "0123:4".
void EventEditorTabSelectionDialogController::on_ok() {
    std::string order;
    for (int index = 0; index <= LAST_ROW; ++index) {
        order += view_.GetClientData(index);
    }
    config_->set_event_editor_tab_order(order);
    view_.Close();
}

}  // namespace chronark
