#pragma once

#include "calendar/timevalue.h"
#include "dataimport/icsoptions.h"
#include "dataimport/icsreader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace chronark {

class Category;
class Event;
class MemoryDB;
class StorageUi;

// Turns an iCalendar file into a new read-only Gregorian document without a save function:
// the options are the given ones (else all off), replaced by the dialog's answers when a
// dialog is given. Calendar events whose times cannot be read, and to-dos whose due time
// cannot be read, are skipped and told once through the ui's warning box: the first
// calendar events by name, the to-dos by their number. A to-do alarm that cannot be told
// is left out. Fails with ChronarkIOError when the file cannot be read or holds no
// calendar; no document is answered then. The file is only read.
std::unique_ptr<MemoryDB> import_db_from_ics(const std::filesystem::path& path, StorageUi& ui,
                                             const IcsOptionsDialog& dialog = {},
                                             std::optional<IcsImportOptions> options = {});

// Fills a document with the events and categories of one iCalendar file: one event for
// each VEVENT and for each VTODO with a due time, one category for each distinct category
// name (attached to no event), coloured at random. One loader serves one load.
class IcsLoader {
  public:
    explicit IcsLoader(StorageUi& ui, std::uint32_t seed = std::random_device{}());

    void load(MemoryDB& db, const std::filesystem::path& path, const IcsImportOptions& options);

  private:
    // A calendar event that was skipped, with what could be read of it.
    struct Failure {
        std::string name;
        std::optional<Time> start;
        std::optional<Time> end;
    };

    void load_event(MemoryDB& db, const IcsEntry& entry);
    void load_todo(MemoryDB& db, const IcsEntry& entry);
    void load_categories(MemoryDB& db, const IcsEntry& entry);
    std::optional<Time> resolve_trigger(const IcsEntry& entry, const Time& due) const;
    std::string failure_report() const;

    StorageUi& ui_;
    std::mt19937 random_;
    IcsImportOptions options_;
    std::vector<std::shared_ptr<Event>> events_;
    std::vector<std::shared_ptr<Category>> categories_;
    std::vector<std::string> category_names_;
    std::vector<Failure> failed_;
    // To-dos whose due time cannot be read.
    std::size_t skipped_todos_ = 0;
};

}  // namespace chronark
