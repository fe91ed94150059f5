#pragma once

#include "dataimport/chronarkxmlevents.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace chronark {

// A document file's bytes around its events: the head up to and with the start tag
// <events>, the body of the events and the tail from the end tag </events> on.
struct EventsSplit {
    std::string_view head, body, tail;
};

// The split of a file that starts as the writer starts files (the declaration of utf-8);
// nothing when the file does not start so or has no events element to split at. Whether
// the split lies where the elements are is for the reading of the parts to find.
std::optional<EventsSplit> split_at_events(std::string_view bytes);

// The body in at most `count` parts of about equal size, each after the first starting
// where "<event>" does.
std::vector<std::string_view> event_parts(std::string_view body, std::size_t count);

// The threads that read a file: at once its bytes, each thread some slices of them, and
// then the parts of its events body, each as the content of an element <events> that holds
// nothing but event elements, into the events' values. The thread that asks for the bytes
// or for a part not read yet reads too. Slices and parts are taken in order.
class EventPartReaders {
  public:
    // Opens the file, whose size is given, and starts up to `threads` - 1 threads reading it;
    // std::system_error when it cannot be opened.
    EventPartReaders(const std::filesystem::path& path, std::size_t size, std::size_t threads);
    ~EventPartReaders();
    EventPartReaders(const EventPartReaders&) = delete;
    EventPartReaders& operator=(const EventPartReaders&) = delete;

    // The threads that read, the asking one among them.
    std::size_t threads() const { return threads_.size() + 1; }

    // The file's bytes once every slice is read; nothing when they could not all be read
    // or the file's size is no longer the one given.
    std::optional<std::string_view> bytes();

    // Has the parts, which lie within the bytes, read against the context. Once only.
    void read_parts(std::vector<std::string_view> parts, const EventContext& context);
    std::size_t size() const { return parts_.size(); }
    // The events of the part in file order, once it is read, for the caller to take; the
    // failure of its reading otherwise.
    std::vector<ReadEvent>& events(std::size_t part);
    // No part is taken any more; answers once the parts being read are done, so that the
    // context may go.
    void stop_reading_parts();

  private:
    struct Part {
        explicit Part(std::string_view text) : bytes(text) {}
        std::string_view bytes;
        std::vector<ReadEvent> events;
        std::exception_ptr failure;
        bool done = false;  // guarded by the mutex
    };

    void work();
    // Reads the next slice or part not taken yet; false when every one is taken.
    bool read_next_slice();
    bool read_next_part();
    bool read_slice(std::size_t slice) const;
    void read(Part& part) const;

    // The open file, closed at the end.
    struct File {
        explicit File(const std::filesystem::path& path);
        ~File();
        File(const File&) = delete;
        File& operator=(const File&) = delete;
        int fd;
    };

    File file_;
    std::size_t size_;
    std::unique_ptr<char[]> data_;
    std::size_t slice_count_;
    std::atomic<std::size_t> next_slice_ = 0;
    std::optional<EventContext> context_;
    std::vector<std::unique_ptr<Part>> parts_;
    std::atomic<std::size_t> next_part_ = 0;
    // Guarded by the mutex.
    std::size_t slices_read_ = 0;
    bool slice_failed_ = false;
    bool parts_given_ = false;
    bool closing_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> threads_;
};

}  // namespace chronark
