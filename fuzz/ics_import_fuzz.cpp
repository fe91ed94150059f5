// Feeds arbitrary bytes to the iCalendar import as a file, with the three import options
// taken from the low bits of the last byte (so that calendar files serve as seeds as they
// are). The import must answer a read-only document, whose events have alerts only when
// alarms are asked for, or fail with ChronarkIOError; anything else (a crash, another
// exception, a sanitizer report) is a finding.

#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "dataimport/ics.h"
#include "db/storageui.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Takes every box and dialog as shown and closed.
class SilentUi : public chronark::StorageUi {
  public:
    void display_warning_message(const std::string&) override {}
    std::optional<fs::path> choose_directory() override { return std::nullopt; }
    std::optional<fs::path> choose_new_file(const fs::path&) override { return std::nullopt; }
    chronark::IcsImportOptions ask_ics_import_options() override { return {}; }
};

// The input file of this process, removed at exit.
class InputFile {
  public:
    InputFile() {
        std::string pattern = (fs::temp_directory_path() / "chronark-ics-fuzz-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            throw std::runtime_error("cannot create a temporary file");
        }
        close(fd);
        path_ = pattern;
    }
    ~InputFile() {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const InputFile input;
    {
        std::ofstream out(input.path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::uint8_t bits = size > 0 ? data[size - 1] : 0;
    const chronark::IcsImportOptions options{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    SilentUi ui;
    std::unique_ptr<chronark::MemoryDB> db;
    try {
        db = chronark::import_db_from_ics(input.path(), ui, {}, options);
    } catch (const chronark::ChronarkIOError&) {
        // Not a calendar; the import said so.
    }
    if (!db) {
        return 0;
    }
    if (!db->is_read_only()) {
        std::abort();
    }
    for (const auto& event : db->get_all_events()) {
        if (event->get_alert() && !options.trigger_as_alarm) {
            std::abort();
        }
    }
    return 0;
}
