#pragma once

#include <filesystem>
#include <memory>

namespace chronark {

class MemoryDB;

// Reads a document file into a new document whose path is the given one, with an empty
// history. Fails with ChronarkIOError "Unable to read chronark data from '<absolute
// path>'." followed by the cause; no document is answered then. A file written by a
// version before 1 is first copied to a new side file "pre100bak<n>".
std::unique_ptr<MemoryDB> import_db_from_chronark_xml(const std::filesystem::path& path);

}  // namespace chronark
