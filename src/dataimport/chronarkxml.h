#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace chronark {

class MemoryDB;

// Reads a document file into a new document whose path is the given one, with an empty
// history. Fails with ChronarkIOError "Unable to read chronark data from '<absolute
// path>'." followed by the cause; no document is answered then. A file written by a
// version before 1 is first copied to a new side file "pre100bak<n>".
std::unique_ptr<MemoryDB> import_db_from_chronark_xml(const std::filesystem::path& path);

// How a file is read: with more than one thread, the events of a file that starts as the
// writer starts files are read in parts on up to `threads` threads, one for every
// bytes_per_thread of the file (any number when 0), the calling thread alone for a small
// file. The document, and every failure, are the same either way.
struct ReadPlan {
    std::size_t threads = 1;
    std::size_t bytes_per_thread = 0;
};
// As many threads as the machine has, up to several, and fewer for a file too small to keep
// them busy.
ReadPlan default_read_plan();
std::unique_ptr<MemoryDB> import_db_from_chronark_xml(const std::filesystem::path& path,
                                                      const ReadPlan& plan);
// The document read with its events in parts; nothing when the plan or the file does not
// lend itself to it or anything fails, the reading in one piece then answering as ever.
std::unique_ptr<MemoryDB> import_db_in_parts(const std::filesystem::path& path,
                                             const ReadPlan& plan);

}  // namespace chronark
