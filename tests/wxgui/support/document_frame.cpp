/*
 * Gives tests a real main window over a document they filled themselves. The constructor writes
 * the document to a file and lets MainFrame open it, so later calls work on the window's own copy,
 * and read_back loads the file afresh to compare.
 */
#include "wxgui/support/document_frame.h"

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "config/arguments.h"
#include "dataexport/chronarkxml.h"
#include "db/db.h"
#include "db/utils.h"
#include "support/mock_storage_ui.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace chronark::testing {

DocumentFrame::DocumentFrame(const std::function<void(MemoryDB&)>& fill)
    : path_(dir_ / "plan.chronark") {
    MemoryDB db;
    fill(db);
    export_db_to_chronark_xml(db, path_);
    // The settings file lies in the temporary folder too, which keeps a test apart from the user's
    // settings.
    frame_ = new MainFrame(
        ApplicationArguments((dir_ / "settings.cfg").string(), false, {path_.string()}));
    frame_->Show();
    pump_events();
    if (!frame_->chronark()) {
        ADD_FAILURE() << "the main window shows no document";
    }
}

DocumentFrame::~DocumentFrame() {
    // Closing deletes the window in idle time, so events are pumped before the members, and with
    // them the folder, go away.
    frame_->Close();
    pump_events();
}

MemoryDB& DocumentFrame::shown() {
    if (!frame_->chronark()) {
        throw std::logic_error("no document shown");
    }
    return *frame_->chronark();
}

void DocumentFrame::edit(const std::function<void(MemoryDB&)>& change) {
    safe_locking(frame_->controller(), [&] { change(shown()); });
}

void DocumentFrame::undo() {
    edit([](MemoryDB& db) { db.undo(); });
}

// With equal texts the first item found wins; an unknown text throws.
Id DocumentFrame::shown_id(const std::string& text) {
    for (const auto& item : shown().get_all_events()) {
        if (item->get_text() == text) {
            return *item->get_id();
        }
    }
    throw std::logic_error("no item " + text);
}

void DocumentFrame::select(const std::string& text) {
    frame_->view_properties().set_selected(*shown().find_event_with_id(shown_id(text)));
}

std::unique_ptr<MemoryDB> DocumentFrame::read_back() const {
    ::testing::NiceMock<MockStorageUi> ui;
    return db_open_chronark(path_, ui, nullptr);
}

}  // namespace chronark::testing
