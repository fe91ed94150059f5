/*
 * Creates, recognizes and removes the lock file that marks a document as being edited. lock writes
 * a login name, a time and the process id; the_lock_is_mine reads them back and compares name and
 * id, so both must agree on the order of lines. Whatever sits at the lock's name counts as a lock,
 * whoever wrote it. Exclusion between processes rests on the exclusive create in lock, not on an
 * earlier call of locked.
 */
#include "frames/mainframe/lockhandler.h"

#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "general/translation.h"
#include "utils/text.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <system_error>

namespace chronark {
namespace fs = std::filesystem;

namespace {

// A user without an account entry is reported as success with found left null, so both are tested.
// Either case gives an empty name.
std::string account_name() {
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr) {
        return {};
    }
    return found->pw_name;
}

// The first bytes of the file, read without following a link; nothing when it can't be read.
std::optional<std::string> read_start(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string content(4096, '\0');
    std::size_t filled = 0;
    // One read may deliver fewer bytes than asked for, so reading goes on until the end of the
    // file or 4096 bytes.
    while (filled < content.size()) {
        const ssize_t got = ::read(fd, content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // At full size the zero bytes of the padding would hang on the last line, and the process id
    // there would not match.
    content.resize(filled);
    return content;
}

}  // namespace

LockOwner this_process() {
    LockOwner owner;
    for (const char* name : {"LOGNAME", "USER", "LNAME", "USERNAME"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            owner.login_name = value;
            break;
        }
    }
    if (owner.login_name.empty()) {
        owner.login_name = account_name();
    }
    owner.pid = ::getpid();
    return owner;
}

LockHandler::LockHandler(LockWarnings& warnings, std::ostream& out)
    : LockHandler(warnings, out, this_process(), system_file_ops()) {}

LockHandler::LockHandler(LockWarnings& warnings, std::ostream& out, LockOwner owner, FileOps& ops)
    : warnings_(warnings), out_(out), owner_(std::move(owner)), ops_(ops) {}

fs::path LockHandler::lock_path(const fs::path& document_path) {
    fs::path path = document_path;
    path += ".lock";
    return path;
}

bool LockHandler::locked(const fs::path& document_path) const {
    struct stat status {};
    return ::lstat(lock_path(document_path).c_str(), &status) == 0;
}

bool LockHandler::the_lock_is_mine(const fs::path& document_path) const {
    const auto content = read_start(lock_path(document_path));
    if (!content) {
        return false;
    }
    const auto lines = split(*content, '\n');
    // With the login name "user" and the id 4711, the lines "user", some time and "4711" match;
    // the time is not compared.
    return lines.size() >= 3 && trim(lines[0]) == owner_.login_name &&
           trim(lines[2]) == std::to_string(owner_.pid);
}

void LockHandler::lock(const fs::path& document_path, const MemoryDB& document) {
    if (!document.get_should_lock()) {
        return;
    }
    // Built before the file is created, so a failure here leaves no lock file behind.
    std::string content;
    try {
        content = owner_.login_name + "\n" + document.get_timestamp_string() + "\n" +
                  std::to_string(owner_.pid);
    } catch (const std::exception& failure) {
        refuse(document_path, failure.what());
    }
    const fs::path path = lock_path(document_path);
    int fd = -1;
    // Fails when another process made the file after the caller's own check, which closes that
    // gap.
    if (const auto error = ops_.create_exclusive(path, 0644, fd)) {
        if (error == std::errc::file_exists) {
            warnings_.DisplayUnownedWarning(std::string(LOCKED_WARNING));
            throw LockedException(std::string(LOCKED_WARNING));
        }
        refuse(document_path, path.string() + ": " + error.message());
    }
    auto error = ops_.write(fd, content);
    // Closed even after a failed write, so the descriptor isn't leaked. The write error takes
    // precedence, but a failed close counts too, since a write error may surface there.
    const auto close_error = ops_.close(fd);
    if (!error) {
        error = close_error;
    }
    if (error) {
        // A lock file of ours that is not whole would block the document for good.
        ops_.remove(path);
        refuse(document_path, path.string() + ": " + error.message());
    }
}

// Doesn't check whose lock it is: the caller has to ask the_lock_is_mine first, as edit_ends does.
void LockHandler::unlock(const fs::path& document_path) {
    if (!locked(document_path)) {
        return;
    }
    const fs::path path = lock_path(document_path);
    if (const auto error = ops_.remove(path)) {
        throw ChronarkIOError(
            fill(tr("Unable to remove the lock file %s: %s"), {path.string(), error.message()}));
    }
}

void LockHandler::refuse(const fs::path& document_path, const std::string& reason) {
    out_ << reason << std::endl;
    warnings_.DisplayWarningMessage(
        fill(tr("Unable to take lock on %s\nThis means you can't edit the chronark.\nCheck if "
                "you have write access to this directory."),
             {document_path.string()}));
    throw LockedException(reason);
}

}  // namespace chronark
