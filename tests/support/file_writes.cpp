/*
 * Counts finished writes to one file from the kernel's inotify events, which queue up until count
 * reads them and adds them to a running total.
 */
#include "support/file_writes.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace chronark::testing {

FileWriteCounter::FileWriteCounter(const std::filesystem::path& file)
    : name_(file.filename()), descriptor_(inotify_init1(IN_NONBLOCK)) {
    // The folder is watched, not the file, because a rename puts a different file under the name.
    if (descriptor_ < 0 || inotify_add_watch(descriptor_, file.parent_path().c_str(),
                                             IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
        throw std::runtime_error("cannot watch " + file.parent_path().string());
    }
}

FileWriteCounter::~FileWriteCounter() {
    close(descriptor_);
}

int FileWriteCounter::count() {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = read(descriptor_, buffer, sizeof buffer);
        // The descriptor doesn't block, so an empty queue ends the loop here.
        if (length <= 0) {
            return count_;
        }
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof(inotify_event);
            if (event.len > 0 && name_ == name) {
                ++count_;
            }
            // Events vary in size: len covers the name with its padding.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
}

}  // namespace chronark::testing
