#include "db/utils.h"

#include "canvas/data/exceptions.h"
#include "general/translation.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace chronark {
namespace {

namespace fs = std::filesystem;

fs::path side_file_name(const fs::path& base, std::string_view suffix, int number) {
    fs::path name = base;
    name += "." + std::string(suffix) + std::to_string(number);
    return name;
}

// Tries create on the side-file names of the suffix, from number 1, until one is not
// taken; answers the name used, or fails with the error of the last try.
template <class Create>
fs::path create_side_file(const fs::path& base, std::string_view suffix, Create create,
                          std::error_code& error) {
    fs::path name;
    for (int number = 1; number < INT_MAX; ++number) {
        name = side_file_name(base, suffix, number);
        error = create(name);
        if (error != std::errc::file_exists) {
            break;
        }
    }
    return name;
}

// A failure of one step of safe write. `replaced` tells whether the new content is
// already at the path.
class SafeWriteFailure {
  public:
    SafeWriteFailure(std::string step_text, std::string cause, bool replaced)
        : step_text_(std::move(step_text)), cause_(std::move(cause)), replaced_(replaced) {}

    [[noreturn]] void raise(const fs::path& path) const {
        const std::string general =
            replaced_ ? tr("Chronark data saved to '%s', but the save could not be finished.")
                      : tr("Unable to save chronark data to '%s'. File left unmodified.");
        throw ChronarkIOError(fill(general, {path.string()}) + "\n\n" + step_text_ + "\n\n" +
                              cause_);
    }

  private:
    std::string step_text_;
    std::string cause_;
    bool replaced_;
};

std::string temporary_file_text(const fs::path& temporary) {
    return fill(tr("Unable to write to temporary dbfile '%s'."), {temporary.string()});
}

// When a link stands at the path, the file it points to is what gets replaced.
fs::path resolve_target(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) {
        return path;
    }
    fs::path target = fs::weakly_canonical(path, error);
    if (error) {
        throw SafeWriteFailure(temporary_file_text(side_file_name(path, "tmp", 1)), error.message(),
                               false);
    }
    return target;
}

bool link_unsupported(const std::error_code& error) {
    return error == std::errc::operation_not_permitted ||
           error == std::errc::operation_not_supported ||
           error == std::errc::function_not_supported || error == std::errc::too_many_links;
}

// The file system refused a block of the new content.
struct BlockRefused {
    std::error_code error;
};

// Creates the temporary file beside the target, with the usual permissions for a new file
// (the umask applies) and private ones for a replacement, which takes the old file's
// permissions once it is complete. Answers its name and descriptor.
fs::path create_temporary(const fs::path& target, bool replacing, int& fd, FileOps& ops) {
    std::error_code error;
    const fs::path temporary = create_side_file(
        target, "tmp",
        [&](const fs::path& name) {
            return ops.create_exclusive(name, replacing ? 0600 : 0666, fd);
        },
        error);
    if (error) {
        throw SafeWriteFailure(temporary_file_text(temporary), error.message(), false);
    }
    return temporary;
}

// Writes the new content into the temporary file, syncs it, gives it the permissions of the
// target when that exists (`target_mode`) and closes it, also when a step fails.
void fill_temporary(int fd, const fs::path& temporary, std::optional<mode_t> target_mode,
                    const WriteOperation& write, FileOps& ops) {
    std::error_code error;
    try {
        TextSink sink([&](std::string_view block) {
            if (const std::error_code refused = ops.write(fd, block)) {
                throw BlockRefused{refused};
            }
        });
        write(sink);
        sink.flush();
    } catch (const BlockRefused& refused) {
        error = refused.error;
    } catch (...) {
        ops.close(fd);
        std::string cause = "unknown error";
        try {
            throw;
        } catch (const std::exception& e) {
            cause = e.what();
        } catch (...) {
        }
        throw SafeWriteFailure(tr("Unable to write chronark data."), cause, false);
    }
    if (!error) {
        error = ops.sync(fd);
    }
    if (!error && target_mode) {
        error = ops.set_mode(fd, *target_mode);
    }
    const std::error_code closed = ops.close(fd);
    if (!error) {
        error = closed;
    }
    if (error) {
        throw SafeWriteFailure(temporary_file_text(temporary), error.message(), false);
    }
}

// Gives the existing target a second name, the backup; answers it.
fs::path take_backup(const fs::path& target, FileOps& ops) {
    std::error_code error;
    const fs::path backup = create_side_file(
        target, "bak",
        [&](const fs::path& name) {
            std::error_code linked = ops.link(target, name);
            return link_unsupported(linked) ? ops.copy_exclusive(target, name) : linked;
        },
        error);
    if (error) {
        throw SafeWriteFailure(fill(tr("Unable to take backup to '%s'."), {backup.string()}),
                               error.message(), false);
    }
    return backup;
}

void replace_file(const fs::path& path, const WriteOperation& write, FileOps& ops) {
    const fs::path target = resolve_target(path);
    std::optional<mode_t> target_mode;
    std::error_code error = ops.mode_of(target, target_mode);
    if (error) {
        throw SafeWriteFailure(temporary_file_text(create_non_exising_path(target, "tmp")),
                               error.message(), false);
    }
    int fd = -1;
    const fs::path temporary = create_temporary(target, target_mode.has_value(), fd, ops);
    std::optional<fs::path> backup;
    try {
        fill_temporary(fd, temporary, target_mode, write, ops);
        if (target_mode) {
            backup = take_backup(target, ops);
        }
        error = ops.rename(temporary, target);
        if (error) {
            throw SafeWriteFailure(fill(tr("Unable to rename temporary dbfile '%s' to original."),
                                        {temporary.string()}),
                                   error.message(), false);
        }
    } catch (...) {
        // The old file is still complete at the path. The partial new one goes, so that
        // failed saves on a full disk do not fill it further; a failure to remove it
        // changes nothing of what is reported.
        ops.remove(temporary);
        throw;
    }
    fs::path directory = target.parent_path();
    if (directory.empty()) {
        directory = ".";
    }
    error = ops.sync_directory(directory);
    if (error) {
        throw SafeWriteFailure(fill(tr("Unable to sync the directory '%s'."), {directory.string()}),
                               error.message(), true);
    }
    if (backup) {
        error = ops.remove(*backup);
        if (error) {
            throw SafeWriteFailure(
                fill(tr("Unable to delete backup dbfile '%s'."), {backup->string()}),
                error.message(), true);
        }
    }
}

}  // namespace

void safe_write(const fs::path& path, const WriteOperation& write, FileOps& ops) {
    try {
        replace_file(path, write, ops);
    } catch (const SafeWriteFailure& failure) {
        failure.raise(path);
    }
}

void safe_write(const fs::path& path, std::string_view bytes, FileOps& ops) {
    safe_write(
        path, [bytes](TextSink& out) { out.append(bytes); }, ops);
}

fs::path create_non_exising_path(const fs::path& base, std::string_view suffix) {
    std::error_code error;
    return create_side_file(
        base, suffix,
        [](const fs::path& name) {
            std::error_code ignored;
            return fs::exists(fs::symlink_status(name, ignored))
                       ? std::make_error_code(std::errc::file_exists)
                       : std::error_code();
        },
        error);
}

fs::path copy_to_side_file(const fs::path& path, std::string_view suffix, FileOps& ops) {
    std::error_code error;
    const fs::path copy = create_side_file(
        path, suffix, [&](const fs::path& name) { return ops.copy_exclusive(path, name); }, error);
    if (error) {
        throw std::system_error(error, copy.string());
    }
    return copy;
}

double get_modification_date(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return 0;
    }
    return static_cast<double>(status.st_mtim.tv_sec) +
           static_cast<double>(status.st_mtim.tv_nsec) / 1e9;
}

void safe_locking(EditController& controller, const std::function<void()>& edit,
                  const EditFailureHandler& on_failure) {
    if (!controller.ok_to_edit()) {
        return;
    }
    try {
        edit();
    } catch (...) {
        controller.edit_ends();
        if (!on_failure) {
            throw;
        }
        std::exception_ptr failure = std::current_exception();
        try {
            on_failure(failure);
        } catch (...) {
            controller.edit_ends();
            throw;
        }
    }
    controller.edit_ends();
}

std::optional<fs::path> get_new_path_from_user(StorageUi& ui, NewPathKind kind,
                                               const fs::path& current_path) {
    if (kind == NewPathKind::directory) {
        return ui.choose_directory();
    }
    return ui.choose_new_file(current_path);
}

}  // namespace chronark
