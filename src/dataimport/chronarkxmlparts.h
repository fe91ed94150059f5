#pragma once

#include "dataimport/chronarkxmlevents.h"
#include "dataimport/eventrecordblock.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace chronark {

// A file open for reading at any offset, from several threads at once.
class ReadOnlyFile {
  public:
    // std::system_error when the file cannot be opened or is no regular file.
    explicit ReadOnlyFile(const std::filesystem::path& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // The size when the file was opened.
    std::size_t size() const { return size_; }
    // The bytes from `at` on, up to `end` or the size, into the buffer; false when they
    // cannot all be read, as when the file shrank.
    bool read(std::size_t at, std::size_t end, std::string& into) const;
    // Whether the file still ends where it did when it was opened.
    bool ends_at_its_size() const;

  private:
    int fd_;
    std::size_t size_ = 0;
};

// A document file's bytes around its events: the head up to and with the start tag
// <events>, the tail from the end tag </events> on, and where the body between lies.
struct EventsSplit {
    std::string head, tail;
    std::size_t body_begin = 0, body_end = 0;
};

// The split of a file that starts as the writer starts files (the declaration of utf-8)
// at its first start tag <events> and its last end tag </events>; nothing when the file
// does not start so, has no events element to split at or cannot be read. Whether the
// split lies where the elements are is for the reading of the parts to find.
std::optional<EventsSplit> split_at_events(const ReadOnlyFile& file);

// Where a part of the body that is to start at `at` starts: at the first "<event>" from
// there on, or at `end` when none starts before it; nothing when the file cannot be read.
// The buffer is the caller's, kept for the next call.
std::optional<std::size_t> event_start_from(const ReadOnlyFile& file, std::size_t at,
                                            std::size_t end, std::string& buffer);

// The threads that read the events of a file's body in parts into the events' values: the
// parts follow each other, each part after the first starting where "<event>" does, and
// each is read as the content of an element <events> that holds nothing but event
// elements. The thread that asks for a part not read yet reads too. Each thread reads its
// parts into a buffer of its own, so that no more than a few parts' bytes are held at once.
// The started threads make the records of their events in rooms of their own; the asking
// thread, which reads a small file alone, makes each on its own.
class EventPartReaders {
  public:
    // Starts up to `threads` - 1 threads, which wait for the parts. The file must outlive the
    // readers.
    EventPartReaders(const ReadOnlyFile& file, std::size_t threads);
    ~EventPartReaders();
    EventPartReaders(const EventPartReaders&) = delete;
    EventPartReaders& operator=(const EventPartReaders&) = delete;

    // The threads that read, the asking one among them.
    std::size_t threads() const { return threads_.size() + 1; }

    // Has the body from `begin` to `end` read in `count` parts (at least one) against the
    // context. Once only.
    void read_parts(std::size_t begin, std::size_t end, std::size_t count,
                    const EventContext& context);
    std::size_t size() const { return parts_.size(); }
    // The events of the part in file order, once it is read, for the caller to take; the
    // failure of its reading otherwise, as when it does not end where the next one starts.
    std::vector<ReadEvent>& events(std::size_t part);
    // No part is taken any more; answers once the parts being read are done, so that the
    // context may go.
    void stop_reading_parts();

  private:
    struct Part {
        // Where the part is to start and end; the first part starts there, the others at
        // the first event from there on.
        std::size_t from = 0, to = 0;
        bool first = false, last = false;
        // Where it started and ended.
        std::size_t begin = 0, end = 0;
        std::vector<ReadEvent> events;
        std::exception_ptr failure;
        bool done = false;  // guarded by the mutex
    };

    // What a thread keeps from one part it reads to the next.
    struct Reader {
        std::string buffer;
        std::optional<EventRecordBlock> rooms;

        std::shared_ptr<ImmutableEvent> new_record() {
            return rooms ? rooms->make() : std::make_shared<ImmutableEvent>();
        }
    };

    void work();
    // Reads the next part not taken yet; false when every part is taken.
    bool read_next_part(Reader& reader);
    void read(Part& part, Reader& reader) const;

    const ReadOnlyFile& file_;
    std::optional<EventContext> context_;
    std::vector<std::unique_ptr<Part>> parts_;
    std::atomic<std::size_t> next_part_ = 0;
    Reader asking_reader_;
    // Guarded by the mutex.
    bool parts_given_ = false;
    bool closing_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> threads_;
};

}  // namespace chronark
