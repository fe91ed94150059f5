/*
 * Each function takes a finished database from an importer or tutorial builder and passes its
 * ownership to the caller; all but the iCalendar one first set its path.
 */
#include "db/openimports.h"

#include "canvas/data/memorydb/db.h"
#include "dataimport/dir.h"
#include "dataimport/ics.h"
#include "dataimport/tutorial.h"

namespace chronark {

std::unique_ptr<MemoryDB> open_gregorian_tutorial_chronark(const std::string& path) {
    auto db = create_in_memory_gregorian_tutorial_db();
    // The builder takes no path, so the document gets it here, before the caller sees it.
    db->set_path(path);
    return db;
}

std::unique_ptr<MemoryDB> open_numeric_tutorial_chronark(const std::string& path) {
    auto db = create_in_memory_numeric_tutorial_db();
    db->set_path(path);
    return db;
}

std::unique_ptr<MemoryDB> open_directory_chronark(const std::filesystem::path& path) {
    auto db = import_db_from_dir(path);
    db->set_path(path.string());
    return db;
}

std::unique_ptr<MemoryDB> db_open_ics(const std::filesystem::path& path, StorageUi& ui,
                                      const IcsOptionsDialog& dialog) {
    return import_db_from_ics(path, ui, dialog);
}

}  // namespace chronark
