/*
 * Lets a test make one chosen file call fail while the others reach the real file system. A test
 * plans a failure with fail; each overridden operation then asks injected first, which counts the
 * call and gives the planned error when its turn has come. Without an error the operation passes
 * its arguments on to SystemFileOps. Counts and plans are kept per kind of call for the lifetime
 * of the object.
 */
#include "support/failing_file_ops.h"

namespace chronark::testing {

// Keeps one plan per kind, so a second call for the same kind replaces the first. The number
// counts from the object's first call, not from here: after two writes, 3 hits the next write and
// 1 is already past.
void FailingFileOps::fail(Call call, std::errc error, int nth) {
    failures_[call] = {nth, error};
}

// A kind that was not called yet has no entry and counts as zero.
int FailingFileOps::calls(Call call) const {
    auto it = calls_.find(call);
    return it == calls_.end() ? 0 : it->second;
}

std::error_code FailingFileOps::injected(Call call) {
    const int count = ++calls_[call];
    auto it = failures_.find(call);
    // Just the exact call fails: with 2 planned, the first and third go through. Counting comes
    // before this test, so the first call is number 1.
    if (it != failures_.end() && it->second.first == count) {
        return std::make_error_code(it->second.second);
    }
    return {};
}

std::error_code FailingFileOps::create_exclusive(const std::filesystem::path& path, mode_t mode,
                                                 int& fd) {
    if (auto error = injected(Call::create_exclusive)) {
        // No file was opened, so the caller must not be left with an old descriptor number.
        fd = -1;
        return error;
    }
    return SystemFileOps::create_exclusive(path, mode, fd);
}

std::error_code FailingFileOps::write(int fd, std::string_view bytes) {
    if (auto error = injected(Call::write)) {
        return error;
    }
    return SystemFileOps::write(fd, bytes);
}

std::error_code FailingFileOps::sync(int fd) {
    if (auto error = injected(Call::sync)) {
        return error;
    }
    return SystemFileOps::sync(fd);
}

std::error_code FailingFileOps::set_mode(int fd, mode_t mode) {
    if (auto error = injected(Call::set_mode)) {
        return error;
    }
    return SystemFileOps::set_mode(fd, mode);
}

std::error_code FailingFileOps::close(int fd) {
    const std::error_code error = injected(Call::close);
    // The descriptor is closed even when a failure is planned, or it would leak. The planned error
    // wins over the result of the real close.
    const std::error_code closed = SystemFileOps::close(fd);
    return error ? error : closed;
}

std::error_code FailingFileOps::mode_of(const std::filesystem::path& path,
                                        std::optional<mode_t>& mode) {
    if (auto error = injected(Call::mode_of)) {
        return error;
    }
    return SystemFileOps::mode_of(path, mode);
}

std::error_code FailingFileOps::link(const std::filesystem::path& existing,
                                     const std::filesystem::path& new_name) {
    if (auto error = injected(Call::link)) {
        return error;
    }
    return SystemFileOps::link(existing, new_name);
}

std::error_code FailingFileOps::copy_exclusive(const std::filesystem::path& existing,
                                               const std::filesystem::path& new_name) {
    if (auto error = injected(Call::copy_exclusive)) {
        return error;
    }
    return SystemFileOps::copy_exclusive(existing, new_name);
}

std::error_code FailingFileOps::rename(const std::filesystem::path& from,
                                       const std::filesystem::path& to) {
    // The error returns before the real rename, so both names stay as they were.
    if (auto error = injected(Call::rename)) {
        return error;
    }
    return SystemFileOps::rename(from, to);
}

std::error_code FailingFileOps::remove(const std::filesystem::path& path) {
    if (auto error = injected(Call::remove)) {
        return error;
    }
    return SystemFileOps::remove(path);
}

std::error_code FailingFileOps::check_writable(const std::filesystem::path& path) {
    if (auto error = injected(Call::check_writable)) {
        return error;
    }
    return SystemFileOps::check_writable(path);
}

std::error_code FailingFileOps::sync_directory(const std::filesystem::path& directory) {
    if (auto error = injected(Call::sync_directory)) {
        return error;
    }
    return SystemFileOps::sync_directory(directory);
}

}  // namespace chronark::testing
