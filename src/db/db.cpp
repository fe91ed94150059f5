/*
 * Finds the source that fits a path and, for document files, ties saving to the opened document.
 * db_open tries the tutorial keys, then directories, then extensions. db_open_chronark uses the
 * file's mode to tell an existing file from a new one, and attaches an exporter only if it has not
 * opened the document read-only. Mode queries and the write probe go through FileOps, while
 * read_first_line calls the system directly.
 */
#include "db/db.h"

#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/timetype.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "dataexport/chronarkxml.h"
#include "dataimport/chronarkxml.h"
#include "db/openimports.h"
#include "general/translation.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace chronark {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view OLD_FORMAT_START = "# Written by Chronark ";

[[noreturn]] void unable_to_open(const std::string& path, const std::string& reason) {
    throw ChronarkIOError(fill(tr("Unable to open chronark '%s'."), {path}) + "\n\n" + reason);
}

[[noreturn]] void unable_to_read(const fs::path& path, const std::error_code& error) {
    throw ChronarkIOError(fill("Unable to read data from '%s'.", {path.string()}) + "\n\n" +
                          error.message());
}

bool is_directory(const std::string& path) {
    // A path that cannot be examined counts as no directory, and db_open goes on to the
    // extensions.
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

}  // namespace

std::unique_ptr<MemoryDB> db_open(const std::string& path, StorageUi& ui,
                                  const TimeType* new_time_type, FileOps& ops) {
    if (path == ":tutorial:") {
        return open_gregorian_tutorial_chronark(path);
    }
    if (path == ":numtutorial:") {
        return open_numeric_tutorial_chronark(path);
    }
    // Comes before the extension tests, so a folder named "trip.chronark" opens as a directory.
    if (is_directory(path)) {
        return open_directory_chronark(path);
    }
    if (path.ends_with(".chronark")) {
        return db_open_chronark(path, ui, new_time_type, ops);
    }
    if (path.ends_with(".ics")) {
        // Passes the question on instead of an answer, so the user is not asked at this point.
        return db_open_ics(path, ui, [&ui] { return ui.ask_ics_import_options(); });
    }
    // Reached by "notes.txt", but also by "PLAN.CHRONARK", since the comparison is case-sensitive.
    unable_to_open(path, tr("Unknown format."));
}

std::unique_ptr<MemoryDB> db_open_chronark(const fs::path& path, StorageUi& ui,
                                           const TimeType* new_time_type, FileOps& ops) {
    std::optional<mode_t> mode;
    // Only "not found" means a new document; a file that cannot be looked at is no new one.
    if (const std::error_code error = ops.mode_of(path, mode)) {
        unable_to_read(path, error);
    }
    std::unique_ptr<MemoryDB> db;
    if (mode) {
        if (file_starts_with(path, OLD_FORMAT_START)) {
            throw ChronarkIOError(
                tr("You are trying to open an old file with a new version of chronark. Please "
                   "install version 0.21.1 of chronark to convert it to the new format."));
        }
        db = import_db_from_chronark_xml(path);
        // A file that cannot be written is as good as a folder that cannot: renaming a new
        // file over it would replace it all the same.
        if (dir_is_read_only(path, ops) || ops.check_writable(path)) {
            // This branch returns before the save callback and the lock flag are set, so a
            // read-only document gets neither.
            db->set_readonly();
            ui.display_warning_message(
                tr("Since the directory of the Chronark file is not writable,\nthe chronark is "
                   "opened in read-only mode"));
            return db;
        }
    } else {
        db = std::make_unique<MemoryDB>();
        db->set_time_type(new_time_type ? new_time_type->fresh_instance()
                                        : std::make_unique<GregorianTimeType>());
    }
    // The path is copied because the caller's reference may be gone by the time of a save, whereas
    // ops is only referenced. The shared pointer lets copies of the callback use one exporter. The
    // exporter may refer to *db, as returning the unique_ptr does not move the document itself.
    db->register_save_callback([exporter = std::make_shared<Exporter>(*db, Exporter::Writes::every),
                                path, &ops] { exporter->export_to(path, ops); });
    db->set_should_lock(true);
    return db;
}

bool dir_is_read_only(const fs::path& path, FileOps& ops) {
    std::error_code ignored;
    // Made absolute first, because the parent of a bare "plan.chronark" would be empty.
    fs::path directory = fs::absolute(path, ignored).parent_path();
    const std::string probe_name = ".chronark-probe-" + std::to_string(::getpid()) + "-";
    for (int number = 1;; ++number) {
        const fs::path probe = directory / (probe_name + std::to_string(number));
        int fd = -1;
        // Creates a real file, so a read-only mount shows up as well as missing permissions.
        // Exclusive creation keeps an existing file from being touched.
        const std::error_code error = ops.create_exclusive(probe, 0600, fd);
        // A taken name says nothing about the directory, so the next number is tried.
        if (error == std::errc::file_exists) {
            continue;
        }
        if (error) {
            return true;
        }
        ops.close(fd);
        ops.remove(probe);
        return false;
    }
}

bool file_starts_with(const fs::path& path, std::string_view bytes) {
    // Reading stops at the first line feed, so a prefix with a line feed before its end would not
    // match.
    return read_first_line(path, bytes.size()).starts_with(bytes);
}

std::string read_first_line(const fs::path& path, std::size_t max_bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        unable_to_read(path, {errno, std::system_category()});
    }
    std::string line(max_bytes, '\0');
    std::size_t size = 0;
    // The unread tail holds zero bytes, so a line feed can only be found in what was read. While
    // there is none, find gives npos, which is not below size, and reading goes on.
    while (size < max_bytes && line.find('\n') >= size) {
        const ssize_t got = ::read(fd, line.data() + size, max_bytes - size);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            // Saved before close, which may change errno.
            const std::error_code error(errno, std::system_category());
            ::close(fd);
            unable_to_read(path, error);
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    line.resize(size);
    const auto end = line.find('\n');
    if (end != std::string::npos) {
        // One read may fetch more than a line: "ab\ncd" is cut to "ab\n".
        line.resize(end + 1);
    }
    return line;
}

}  // namespace chronark
