// Feeds arbitrary bytes to the document reader as a file. The reader must answer a document
// or fail with ChronarkIOError, and a document it answered must write a file that reads
// back; read with its events in parts, it must give the same document or the same failure.
// Anything else (a crash, another exception, a sanitizer report) is a finding.

#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "dataexport/chronarkxml.h"
#include "dataimport/chronarkxml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A folder of this process for the input file and whatever the reader makes beside it
// (the copy of a file from before version 1); removed at exit.
class WorkFolder {
  public:
    WorkFolder() {
        std::string pattern = (fs::temp_directory_path() / "chronark-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const fs::path& path() const { return path_; }
    void empty() const {
        for (const auto& entry : fs::directory_iterator(path_)) {
            fs::remove(entry.path());
        }
    }

  private:
    fs::path path_;
};

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const WorkFolder folder;
    const fs::path input = folder.path() / "input.chronark";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string failure;
    const auto read = [&](const chronark::ReadPlan& plan) {
        try {
            return chronark::import_db_from_chronark_xml(input, plan);
        } catch (const chronark::ChronarkIOError& error) {
            // A file that cannot be read; the reader said so.
            failure = error.what();
            return std::unique_ptr<chronark::MemoryDB>();
        }
    };
    const auto db = read({1, 0});
    const std::string failure_in_one_piece = std::exchange(failure, {});
    // Read with its events in parts, the file gives the same document or the same failure.
    const auto db_in_parts = read({4, 0});
    if (failure != failure_in_one_piece || !db != !db_in_parts) {
        std::abort();
    }
    if (db) {
        // No failure is expected from here on: an exception ends the run as a finding.
        const fs::path written = folder.path() / "written.chronark";
        const fs::path written_in_parts = folder.path() / "written_in_parts.chronark";
        chronark::export_db_to_chronark_xml(*db, written);
        chronark::export_db_to_chronark_xml(*db_in_parts, written_in_parts);
        if (file_text(written) != file_text(written_in_parts)) {
            std::abort();
        }
        chronark::import_db_from_chronark_xml(written);
    }
    folder.empty();
    return 0;
}
