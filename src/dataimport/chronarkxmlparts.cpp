#include "dataimport/chronarkxmlparts.h"

#include "dataimport/chronarkxmlscan.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace chronark {
namespace {

constexpr std::string_view DECLARATION = R"(<?xml version="1.0" encoding="utf-8"?>)";
constexpr std::string_view EVENTS_START = "<events>";
constexpr std::string_view EVENTS_END = "</events>";
constexpr std::string_view EVENT_START = "<event>";
// Slices small enough that a thread slowed down holds up the others little.
constexpr std::size_t SLICES_PER_THREAD = 2;

}  // namespace

EventPartReaders::File::File(const std::filesystem::path& path)
    : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd < 0) {
        throw std::system_error(errno, std::system_category(), path.string());
    }
}

EventPartReaders::File::~File() {
    ::close(fd);
}

std::optional<EventsSplit> split_at_events(std::string_view bytes) {
    if (!bytes.starts_with(DECLARATION)) {
        return std::nullopt;
    }
    const auto start = bytes.find(EVENTS_START);
    const auto end = bytes.rfind(EVENTS_END);
    if (start == std::string_view::npos || end == std::string_view::npos ||
        end < start + EVENTS_START.size()) {
        return std::nullopt;
    }
    const std::size_t body = start + EVENTS_START.size();
    return EventsSplit{bytes.substr(0, body), bytes.substr(body, end - body), bytes.substr(end)};
}

std::vector<std::string_view> event_parts(std::string_view body, std::size_t count) {
    std::vector<std::string_view> parts;
    const std::size_t share = body.size() / std::max<std::size_t>(count, 1) + 1;
    std::size_t from = 0;
    while (parts.size() + 1 < count && from + share < body.size()) {
        const auto next = body.find(EVENT_START, from + share);
        if (next == std::string_view::npos) {
            break;
        }
        parts.push_back(body.substr(from, next - from));
        from = next;
    }
    parts.push_back(body.substr(from));
    return parts;
}

EventPartReaders::EventPartReaders(const std::filesystem::path& path, std::size_t size,
                                   std::size_t threads)
    : file_(path),
      size_(size),
      data_(std::make_unique_for_overwrite<char[]>(size)),
      slice_count_(std::max<std::size_t>(threads, 1) * SLICES_PER_THREAD) {
    try {
        for (std::size_t i = 1; i < threads; ++i) {
            threads_.emplace_back([this] { work(); });
        }
    } catch (const std::system_error&) {
        // Fewer threads read, the asking one among them.
    }
}

EventPartReaders::~EventPartReaders() {
    // Nothing is taken any more; the threads end after what they read.
    next_slice_ = slice_count_;
    next_part_ = parts_.size();
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void EventPartReaders::work() {
    while (read_next_slice()) {
    }
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return parts_given_ || closing_; });
    }
    while (read_next_part()) {
    }
}

std::optional<std::string_view> EventPartReaders::bytes() {
    while (read_next_slice()) {
    }
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return slices_read_ == slice_count_; });
        if (slice_failed_) {
            return std::nullopt;
        }
    }
    // A file that grew meanwhile is left to the reading in one piece.
    char beyond = 0;
    if (::pread(file_.fd, &beyond, 1, static_cast<off_t>(size_)) != 0) {
        return std::nullopt;
    }
    return std::string_view(data_.get(), size_);
}

bool EventPartReaders::read_next_slice() {
    const std::size_t taken = next_slice_++;
    if (taken >= slice_count_) {
        return false;
    }
    const bool read = read_slice(taken);
    std::lock_guard lock(mutex_);
    slice_failed_ = slice_failed_ || !read;
    ++slices_read_;
    changed_.notify_all();
    return true;
}

bool EventPartReaders::read_slice(std::size_t slice) const {
    const std::size_t share = size_ / slice_count_ + 1;
    std::size_t at = std::min(size_, slice * share);
    const std::size_t end = std::min(size_, at + share);
    while (at < end) {
        const ssize_t got = ::pread(file_.fd, data_.get() + at, end - at, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A file that shrank meanwhile is left to the reading in one piece, as is any failure.
        if (got <= 0) {
            return false;
        }
        at += static_cast<std::size_t>(got);
    }
    return true;
}

void EventPartReaders::read_parts(std::vector<std::string_view> parts,
                                  const EventContext& context) {
    context_.emplace(context);
    parts_.reserve(parts.size());
    for (std::string_view bytes : parts) {
        parts_.push_back(std::make_unique<Part>(bytes));
    }
    {
        std::lock_guard lock(mutex_);
        parts_given_ = true;
    }
    changed_.notify_all();
}

std::vector<ReadEvent>& EventPartReaders::events(std::size_t part) {
    Part& wanted = *parts_[part];
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (wanted.done) {
                break;
            }
            if (next_part_ >= parts_.size()) {
                changed_.wait(lock, [&] { return wanted.done; });
                break;
            }
        }
        read_next_part();
    }
    if (wanted.failure) {
        std::rethrow_exception(wanted.failure);
    }
    return wanted.events;
}

void EventPartReaders::stop_reading_parts() {
    const std::size_t taken = std::min(next_part_.exchange(parts_.size()), parts_.size());
    std::unique_lock lock(mutex_);
    for (std::size_t part = taken; part < parts_.size(); ++part) {
        parts_[part]->done = true;
    }
    changed_.wait(lock, [&] {
        return std::all_of(parts_.begin(), parts_.end(),
                           [](const auto& part) { return part->done; });
    });
}

bool EventPartReaders::read_next_part() {
    const std::size_t taken = next_part_++;
    if (taken >= parts_.size()) {
        return false;
    }
    Part& part = *parts_[taken];
    read(part);
    std::lock_guard lock(mutex_);
    part.done = true;
    changed_.notify_all();
    return true;
}

void EventPartReaders::read(Part& part) const {
    try {
        EventLeaves scanned;
        if (scan_plain_events(part.bytes, scanned,
                              [&] { part.events.push_back(read_event(scanned, *context_)); })) {
            return;
        }
        part.events.clear();
        EventLeaves leaves;
        auto schema =
            make_tag("events", SINGLE, {}, event_tag(leaves, [&](const std::string&, ScratchMap&) {
                         part.events.push_back(read_event(leaves, *context_));
                     }));
        ScratchMap map;
        parse_pieces({EVENTS_START, part.bytes, EVENTS_END}, *schema, map);
    } catch (...) {
        part.failure = std::current_exception();
    }
}

}  // namespace chronark
