/*
 * Runs checks on a small tmpfs by forking a child that enters its own mount namespace, mounts the
 * file system and calls the checks. The child reports in two ways: the message goes through a
 * pipe, and the kind of result is its exit status. The parent reads the pipe to its end, then
 * waits for the child and turns the status into an outcome. A setup that fails in the child counts
 * as unavailable, while a failing pipe or fork counts as failed.
 */
#include "support/small_file_system.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

namespace chronark::testing {
namespace {

// Exit statuses of the child, which the parent translates back into outcomes; a status not listed
// here counts as failed.
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kUnavailable = 2;

// Takes the reason from errno, so no call that may change errno should come between the failure
// and this one.
std::string cause(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

// A write may take fewer bytes than offered, so the loop goes on from where the last one stopped.
// An interrupted write is tried again; a count of zero is a failure, as the loop could otherwise
// go on without end.
bool write_whole(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool write_proc_file(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = write_whole(fd, text);
    ::close(fd);
    return written;
}

// A mount namespace of this process alone: directly with the rights to mount, else inside
// a user namespace in which this process is root.
std::string enter_own_mount_namespace() {
    if (::unshare(CLONE_NEWNS) == 0) {
        return "";
    }
    // Read before the second unshare, because inside a new user namespace without a mapping the
    // process no longer sees its own ids.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return cause("unshare");
    }
    // The order matters: without privileges the kernel accepts a gid_map only after setgroups is
    // denied. A map line holds the inner id, the outer id and a count, so with uid 1000 the text
    // "0 1000 1" makes that user root inside.
    if (!write_proc_file("/proc/self/setgroups", "deny") ||
        !write_proc_file("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !write_proc_file("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return cause("mapping the user namespace");
    }
    return "";
}

std::string mount_small(const std::filesystem::path& folder, std::size_t bytes) {
    if (std::string failure = enter_own_mount_namespace(); !failure.empty()) {
        return failure;
    }
    // A new namespace can still share mount events with the one it was copied from. Making the
    // whole tree private keeps the tmpfs from appearing there.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return cause("making the mounts private");
    }
    // For 65536 bytes this gives "size=65536,mode=0700"; the kernel rounds the size up to whole
    // pages.
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("chronark-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) !=
        0) {
        return cause("mounting a tmpfs");
    }
    return "";
}

// In the child: mounts, runs the checks, tells the parent what happened and ends without
// running this process's exit handlers.
[[noreturn]] void run_child(int report, const std::filesystem::path& folder, std::size_t bytes,
                            const std::function<std::string()>& checks) {
    // Stays so unless the mount succeeds; after that the checks decide between passed and failed.
    int outcome = kUnavailable;
    std::string message = mount_small(folder, bytes);
    if (message.empty()) {
        // Exceptions end here, as the child would otherwise unwind into its copy of the caller's
        // stack and go on as a second test process.
        try {
            message = checks();
        } catch (const std::exception& error) {
            message = std::string("exception: ") + error.what();
        } catch (...) {
            message = "unknown exception";
        }
        outcome = message.empty() ? kPassed : kFailed;
    }
    write_whole(report, message);
    ::close(report);
    ::_exit(outcome);
}

}  // namespace

SmallFileSystemRun run_on_small_file_system(const std::filesystem::path& folder, std::size_t bytes,
                                            const std::function<std::string()>& checks) {
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        return {SmallFileSystemRun::Outcome::failed, cause("pipe")};
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        return {SmallFileSystemRun::Outcome::failed, cause("fork")};
    }
    if (child == 0) {
        ::close(pipe_ends[0]);
        // This never returns, so everything below runs in the parent alone.
        run_child(pipe_ends[1], folder, bytes, checks);
    }
    ::close(pipe_ends[1]);
    // With the parent's write end closed, read gives 0 once the child's end is closed too;
    // otherwise the loop would never finish. Reading comes before waiting, because a message
    // larger than the pipe would block the child while the parent waited for it.
    std::string message;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        message.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit status to translate.
    if (!WIFEXITED(status)) {
        return {SmallFileSystemRun::Outcome::failed, "the child ended abnormally: " + message};
    }
    switch (WEXITSTATUS(status)) {
        case kPassed:
            return {SmallFileSystemRun::Outcome::passed, message};
        case kUnavailable:
            return {SmallFileSystemRun::Outcome::unavailable, message};
        default:
            return {SmallFileSystemRun::Outcome::failed, message};
    }
}

}  // namespace chronark::testing
