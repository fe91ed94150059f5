#pragma once

#include "db/fileops.h"
#include "db/storageui.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace chronark {

class MemoryDB;
class TimeType;

// Turns a path into a document: the tutorial keys ":tutorial:" and ":numtutorial:", an
// existing directory, a ".chronark" document file (read when it exists, else a new empty
// document of `new_time_type`, Gregorian when none) or a ".ics" calendar. A writable
// document file gets a save function that rewrites it after every change and takes the
// lock file around edits; one that cannot be written opens read-only after a warning.
// Fails with ChronarkIOError. The ui serves this call only (the warning, the iCalendar
// options); `ops` must outlive the document.
std::unique_ptr<MemoryDB> db_open(const std::string& path, StorageUi& ui,
                                  const TimeType* new_time_type = nullptr,
                                  FileOps& ops = system_file_ops());

// The document file branch of db_open: refuses the old text format, then reads or creates
// the document and wires its save function.
std::unique_ptr<MemoryDB> db_open_chronark(const std::filesystem::path& path, StorageUi& ui,
                                           const TimeType* new_time_type,
                                           FileOps& ops = system_file_ops());

// Whether a new file cannot be made in the directory of the path.
bool dir_is_read_only(const std::filesystem::path& path, FileOps& ops = system_file_ops());

// Whether the file begins with the bytes; reads no more than that many bytes.
bool file_starts_with(const std::filesystem::path& path, std::string_view bytes);

// The file's bytes up to and including its first line feed, or its first max_bytes bytes
// when no line feed comes before. ChronarkIOError "Unable to read data from '%s'." when the
// file cannot be read.
std::string read_first_line(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace chronark
