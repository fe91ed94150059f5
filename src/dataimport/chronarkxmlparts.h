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

// The bytes of a whole file.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::string_view view() const { return {data.get(), size}; }
};

// The bytes of a file; nothing for one that cannot be read.
std::optional<FileBytes> whole_file(const std::filesystem::path& path);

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

// Reads parts of an events body, each as the content of an element <events> that holds
// nothing but event elements, into the events' values: on threads of their own, started at
// once, and on the thread that asks for a part not read yet. Parts are taken in order.
class EventPartReaders {
  public:
    // The context must outlive the readers.
    EventPartReaders(std::vector<std::string_view> parts, std::size_t threads,
                     const EventContext& context);
    ~EventPartReaders();
    EventPartReaders(const EventPartReaders&) = delete;
    EventPartReaders& operator=(const EventPartReaders&) = delete;

    std::size_t size() const { return parts_.size(); }
    // The events of the part in file order, once it is read, for the caller to take; the
    // failure of its reading otherwise.
    std::vector<ReadEvent>& events(std::size_t part);

  private:
    struct Part {
        explicit Part(std::string_view text) : bytes(text) {}
        std::string_view bytes;
        std::vector<ReadEvent> events;
        std::exception_ptr failure;
        bool done = false;  // guarded by the mutex
    };

    // Reads the next part not taken yet; false when every part is taken.
    bool read_next();
    void read(Part& part) const;

    const EventContext& context_;
    std::vector<std::unique_ptr<Part>> parts_;
    std::atomic<std::size_t> next_ = 0;
    std::mutex mutex_;
    std::condition_variable part_done_;
    std::vector<std::thread> threads_;
};

}  // namespace chronark
