#pragma once

#include "dataimport/icsoptions.h"

#include <filesystem>
#include <memory>
#include <string>

namespace chronark {

class MemoryDB;
class StorageUi;

// The branches of db_open for documents that are not document files. None of them has a
// save function or takes the lock file.

// The tutorials, editable in memory, with the key as their path.
std::unique_ptr<MemoryDB> open_gregorian_tutorial_chronark(const std::string& path);
std::unique_ptr<MemoryDB> open_numeric_tutorial_chronark(const std::string& path);
// The read-only document of a directory tree, with the directory as its path.
std::unique_ptr<MemoryDB> open_directory_chronark(const std::filesystem::path& path);
// The read-only document of an iCalendar file, the options asked by the dialog every time;
// its path stays empty.
std::unique_ptr<MemoryDB> db_open_ics(const std::filesystem::path& path, StorageUi& ui,
                                      const IcsOptionsDialog& dialog);

}  // namespace chronark
