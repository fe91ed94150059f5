/*
 * Carries out the File menu's commands by asking for a path where needed and passing it to the
 * frame. Saving under a new name is the long one: store the view, export the document, then open
 * the result.
 */
#include "wxgui/frames/mainframe/menus/filemenucontroller.h"

#include "canvas/data/memorydb/db.h"
#include "dataexport/chronarkxml.h"
#include "db/chosenpath.h"
#include "db/utils.h"
#include "wxgui/frames/mainframe/menus/filemenuframe.h"

namespace chronark {

void FileMenuController::open() {
    if (const auto path = ask_path_(FUNC_OPEN, frame_.GetChronarkPath().value_or(""))) {
        frame_.open_or_create_a_chronark(*path);
    }
}

void FileMenuController::save_as() {
    if (frame_.chronark() == nullptr) {
        return;
    }
    const auto path = ask_path_(FUNC_SAVE_AS, frame_.GetChronarkPath().value_or(""));
    if (!path) {
        return;
    }
    safe_locking(frame_.edit_controller(), [&] {
        // Asked again inside the gate, since the document seen before the dialog may have been
        // replaced.
        if (MemoryDB* shown = frame_.chronark()) {
            shown->save_view_properties(frame_.view_properties());
        }
    });
    // The gate may have reloaded the document: write the one shown now.
    MemoryDB* shown = frame_.chronark();
    if (shown == nullptr) {
        return;
    }
    export_db_to_chronark_xml(*shown, *path);
    // Reached only if the export did not throw. False, because the view was dealt with above and
    // is not to be stored again.
    frame_.open_or_create_a_chronark(*path, nullptr, false);
}

void FileMenuController::open_recent(const std::string& path) {
    frame_.open_chronark_if_exists(path);
}

void FileMenuController::exit() {
    frame_.close_window();
}

}  // namespace chronark
