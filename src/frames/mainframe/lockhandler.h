#pragma once

#include "db/fileops.h"
#include "db/lockedwarning.h"
#include "general/errors.h"

#include <sys/types.h>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace chronark {

class MemoryDB;

// Raised by `lock` after it has shown why the lock could not be taken.
class LockedException : public ChronarkError {
  public:
    using ChronarkError::ChronarkError;
};

// The warning boxes of taking a lock.
class LockWarnings {
  public:
    virtual ~LockWarnings() = default;
    // A box titled "Warning", owned by the main window.
    virtual void DisplayWarningMessage(const std::string& text) = 0;
    // The same box without an owner window.
    virtual void DisplayUnownedWarning(const std::string& text) = 0;
};

// Who a lock file names as its writer.
struct LockOwner {
    std::string login_name;
    pid_t pid = 0;
};

// This process: the first of LOGNAME, USER, LNAME and USERNAME that is set and not empty,
// else the account database's name of the user; and the process id.
LockOwner this_process();

// The lock file beside a document: while one edit of a document file runs, the file
// "<document path>.lock" holds three lines (the login name, the time as the document's
// calendar writes it, the process id), so that other processes, here or on other machines
// sharing the folder, refuse to edit the document. The lock file is made exclusively and
// never through a link: a file or link of that name, even a dangling one, means locked.
class LockHandler {
  public:
    LockHandler(LockWarnings& warnings, std::ostream& out);
    LockHandler(LockWarnings& warnings, std::ostream& out, LockOwner owner, FileOps& ops);

    static std::filesystem::path lock_path(const std::filesystem::path& document_path);

    // Whether anything is at the lock file's name.
    bool locked(const std::filesystem::path& document_path) const;
    // Whether the lock file names this process: its first line the login name and its
    // third the process id, white space around them ignored. No file, fewer than three
    // lines or a file that cannot be read: false.
    bool the_lock_is_mine(const std::filesystem::path& document_path) const;
    // Writes the lock file for a document that asks for locking; nothing for the others.
    // A lock file already there shows LOCKED_WARNING; any other failure writes its reason
    // to the output, shows "Unable to take lock on %s" and removes what this call made.
    // Both raise LockedException.
    void lock(const std::filesystem::path& document_path, const MemoryDB& document);
    // Removes the lock file when there is one. ChronarkIOError when it cannot be removed.
    void unlock(const std::filesystem::path& document_path);

  private:
    [[noreturn]] void refuse(const std::filesystem::path& document_path, const std::string& reason);

    LockWarnings& warnings_;
    std::ostream& out_;
    LockOwner owner_;
    FileOps& ops_;
};

}  // namespace chronark
