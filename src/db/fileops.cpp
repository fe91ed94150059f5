/*
 * Wraps POSIX file calls so that a failure comes back as a std::error_code made from errno. A
 * caller can chain the steps on one descriptor, from create_exclusive through write, set_mode and
 * sync to close, and must close it itself. copy_exclusive runs that same chain for a whole file
 * and removes its partial result on failure.
 */
#include "db/fileops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace chronark {
namespace {

// Must be called directly after the failing call, before another one can overwrite errno.
std::error_code last_error() {
    return {errno, std::system_category()};
}

std::error_code result_of(int rc) {
    return rc == 0 ? std::error_code() : last_error();
}

}  // namespace

std::error_code SystemFileOps::create_exclusive(const std::filesystem::path& path, mode_t mode,
                                                int& fd) {
    // O_EXCL never follows a link in the final component; O_NOFOLLOW says so twice.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    // On failure fd is -1. On success the umask may have taken bits from the mode; set_mode is not
    // subject to it.
    return fd < 0 ? last_error() : std::error_code();
}

std::error_code SystemFileOps::write(int fd, std::string_view bytes) {
    // The system may accept only part of the data: if 4 of 10 bytes are written, the loop goes on
    // with the other 6.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return last_error();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code SystemFileOps::sync(int fd) {
    return result_of(::fsync(fd));
}

std::error_code SystemFileOps::set_mode(int fd, mode_t mode) {
    return result_of(::fchmod(fd, mode));
}

std::error_code SystemFileOps::close(int fd) {
    // The descriptor is gone after close even when it reports a failure: never retried.
    return result_of(::close(fd));
}

std::error_code SystemFileOps::mode_of(const std::filesystem::path& path,
                                       std::optional<mode_t>& mode) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        mode.reset();
        // A missing file is a success with an empty mode; other failures, such as a folder that
        // may not be searched, are errors. A dangling link counts as missing, since stat follows
        // links.
        return errno == ENOENT ? std::error_code() : last_error();
    }
    // Drops the file type and keeps the permission bits: 0100644 becomes 0644.
    mode = status.st_mode & 07777;
    return {};
}

std::error_code SystemFileOps::link(const std::filesystem::path& existing,
                                    const std::filesystem::path& new_name) {
    // Fails if new_name exists, whereas rename replaces its target.
    return result_of(::link(existing.c_str(), new_name.c_str()));
}

std::error_code SystemFileOps::copy_exclusive(const std::filesystem::path& existing,
                                              const std::filesystem::path& new_name) {
    const int from = ::open(existing.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        return last_error();
    }
    struct stat status {};
    int to = -1;
    std::error_code error = result_of(::fstat(from, &status));
    if (!error) {
        // Only the owner has access until the contents are complete; the original mode follows
        // afterwards. If new_name already exists, this fails and the block below, with its unlink,
        // is skipped.
        error = SystemFileOps::create_exclusive(new_name, 0600, to);
    }
    if (!error) {
        std::string block(64 * 1024, '\0');
        for (;;) {
            const ssize_t got = ::read(from, block.data(), block.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                error = got < 0 ? last_error() : std::error_code();
                break;
            }
            error = SystemFileOps::write(
                to, std::string_view(block.data(), static_cast<std::size_t>(got)));
            if (error) {
                break;
            }
        }
        if (!error) {
            error = SystemFileOps::set_mode(to, status.st_mode & 07777);
        }
        if (!error) {
            error = SystemFileOps::sync(to);
        }
        // Closes after a failure too, but an earlier error takes precedence over the one from
        // close.
        const std::error_code closed = SystemFileOps::close(to);
        if (!error) {
            error = closed;
        }
        if (error) {
            ::unlink(new_name.c_str());
        }
    }
    ::close(from);
    return error;
}

std::error_code SystemFileOps::rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
    return result_of(::rename(from.c_str(), to.c_str()));
}

std::error_code SystemFileOps::remove(const std::filesystem::path& path) {
    return result_of(::unlink(path.c_str()));
}

std::error_code SystemFileOps::check_writable(const std::filesystem::path& path) {
    // Tests for the real user ID, and a missing file is an error as well.
    return result_of(::access(path.c_str(), W_OK));
}

std::error_code SystemFileOps::sync_directory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return last_error();
    }
    // Syncing a file does not make its directory entry durable, so a new or renamed name needs
    // this separate step.
    std::error_code error = result_of(::fsync(fd));
    ::close(fd);
    return error;
}

FileOps& system_file_ops() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static SystemFileOps ops;
    return ops;
}

}  // namespace chronark
