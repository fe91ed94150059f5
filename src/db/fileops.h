#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace chronark {

// The file-system calls by which the storage writes files, behind one interface so that
// tests can make any one of them fail. Every call answers an empty error code on success.
// Names are never followed when they are created: a link in their place is an error.
class FileOps {
  public:
    virtual ~FileOps() = default;

    // Creates a new file for writing; fails with EEXIST when anything has that name.
    virtual std::error_code create_exclusive(const std::filesystem::path& path, mode_t mode,
                                             int& fd) = 0;
    // Writes all bytes.
    virtual std::error_code write(int fd, std::string_view bytes) = 0;
    virtual std::error_code sync(int fd) = 0;
    virtual std::error_code set_mode(int fd, mode_t mode) = 0;
    virtual std::error_code close(int fd) = 0;
    // The permission bits of the file at the path (links followed), or nothing when no
    // file is there.
    virtual std::error_code mode_of(const std::filesystem::path& path,
                                    std::optional<mode_t>& mode) = 0;
    // A second name for an existing file; fails with EEXIST when the new name is taken.
    virtual std::error_code link(const std::filesystem::path& existing,
                                 const std::filesystem::path& new_name) = 0;
    // Copies an existing file byte for byte, with its permissions, to a new name created
    // as by create_exclusive; the copy is synced. A partial copy is removed again.
    virtual std::error_code copy_exclusive(const std::filesystem::path& existing,
                                           const std::filesystem::path& new_name) = 0;
    // Atomically replaces `to` by `from`.
    virtual std::error_code rename(const std::filesystem::path& from,
                                   const std::filesystem::path& to) = 0;
    virtual std::error_code remove(const std::filesystem::path& path) = 0;
    // Whether this process may write the existing file (EACCES, EROFS, ... when not).
    virtual std::error_code check_writable(const std::filesystem::path& path) = 0;
    // Makes the directory's entries durable (after a rename in it).
    virtual std::error_code sync_directory(const std::filesystem::path& directory) = 0;
};

// The operating system's calls.
class SystemFileOps : public FileOps {
  public:
    std::error_code create_exclusive(const std::filesystem::path& path, mode_t mode,
                                     int& fd) override;
    std::error_code write(int fd, std::string_view bytes) override;
    std::error_code sync(int fd) override;
    std::error_code set_mode(int fd, mode_t mode) override;
    std::error_code close(int fd) override;
    std::error_code mode_of(const std::filesystem::path& path,
                            std::optional<mode_t>& mode) override;
    std::error_code link(const std::filesystem::path& existing,
                         const std::filesystem::path& new_name) override;
    std::error_code copy_exclusive(const std::filesystem::path& existing,
                                   const std::filesystem::path& new_name) override;
    std::error_code rename(const std::filesystem::path& from,
                           const std::filesystem::path& to) override;
    std::error_code remove(const std::filesystem::path& path) override;
    std::error_code check_writable(const std::filesystem::path& path) override;
    std::error_code sync_directory(const std::filesystem::path& directory) override;
};

// The instance used unless a caller passes another.
FileOps& system_file_ops();

}  // namespace chronark
