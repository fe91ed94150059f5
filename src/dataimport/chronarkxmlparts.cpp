#include "dataimport/chronarkxmlparts.h"

#include "dataimport/chronarkxmlscan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace chronark {
namespace {

constexpr std::string_view DECLARATION = R"(<?xml version="1.0" encoding="utf-8"?>)";
constexpr std::string_view EVENTS_START = "<events>";
constexpr std::string_view EVENTS_END = "</events>";
constexpr std::string_view EVENT_START = "<event>";
constexpr std::string_view EVENT_END = "</event>";
// The head and tail of a file are looked for in windows growing from this size; the view
// and the tail's end tags fit in one.
constexpr std::size_t FIRST_WINDOW = std::size_t{64} << 10;
// A thread's buffer is first made this much larger than a part, for the event cut at the
// part's end, so that it seldom grows.
constexpr std::size_t PART_SLACK = std::size_t{16} << 10;
// A part's start is looked for in steps growing from this size, so that an event starts
// within the first, and an event of a large icon takes few steps.
constexpr std::size_t FIRST_START_STEP = std::size_t{4} << 10;

// About how many events the bytes of a part hold, for a part of events like its first one.
std::size_t events_expected(std::string_view part) {
    const auto first_end = part.find(EVENT_END);
    return first_end == std::string_view::npos ? 0 : part.size() / (first_end + EVENT_END.size());
}

}  // namespace

ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) {
        throw std::system_error(errno, std::system_category(), path.string());
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = errno;
        ::close(fd_);
        throw std::system_error(error, std::system_category(), path.string());
    }
    size_ = static_cast<std::size_t>(status.st_size);
}

ReadOnlyFile::~ReadOnlyFile() {
    ::close(fd_);
}

bool ReadOnlyFile::read(std::size_t at, std::size_t end, std::string& into) const {
    end = std::min(end, size_);
    into.resize(end > at ? end - at : 0);
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t got =
            ::pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool ReadOnlyFile::ends_at_its_size() const {
    char beyond = 0;
    return ::pread(fd_, &beyond, 1, static_cast<off_t>(size_)) == 0;
}

std::optional<EventsSplit> split_at_events(const ReadOnlyFile& file) {
    const std::size_t size = file.size();
    EventsSplit split;
    // The head: from the start in growing windows up to the first start tag.
    std::size_t start = std::string::npos;
    for (std::size_t window = FIRST_WINDOW; start == std::string::npos; window *= 2) {
        if (!file.read(0, window, split.head) || !split.head.starts_with(DECLARATION)) {
            return std::nullopt;
        }
        start = split.head.find(EVENTS_START);
        if (start == std::string::npos && split.head.size() == size) {
            return std::nullopt;
        }
    }
    split.body_begin = start + EVENTS_START.size();
    split.head.resize(split.body_begin);
    // The tail: from the end in growing windows back to the last end tag after the head.
    std::size_t end = std::string::npos;
    for (std::size_t window = FIRST_WINDOW; end == std::string::npos; window *= 2) {
        const std::size_t from = size > window ? size - window : 0;
        const std::size_t earliest = std::max(from, split.body_begin);
        if (!file.read(earliest, size, split.tail)) {
            return std::nullopt;
        }
        end = split.tail.rfind(EVENTS_END);
        if (end == std::string::npos && earliest == split.body_begin) {
            return std::nullopt;
        }
        if (end != std::string::npos) {
            end += earliest;
        }
    }
    split.body_end = end;
    split.tail.erase(0, end - (size - split.tail.size()));
    return split;
}

std::optional<std::size_t> event_start_from(const ReadOnlyFile& file, std::size_t at,
                                            std::size_t end, std::string& buffer) {
    // Each step reads the bytes of a start tag that the step before may have cut.
    for (std::size_t from = at, step = FIRST_START_STEP; from < end; from += step, step *= 2) {
        if (!file.read(from, std::min(end, from + step + EVENT_START.size() - 1), buffer)) {
            return std::nullopt;
        }
        const auto found = buffer.find(EVENT_START);
        if (found != std::string::npos) {
            return from + found;
        }
    }
    return end;
}

EventPartReaders::EventPartReaders(const ReadOnlyFile& file, std::size_t threads) : file_(file) {
    try {
        for (std::size_t i = 1; i < threads; ++i) {
            threads_.emplace_back([this] { work(); });
        }
    } catch (const std::system_error&) {
        // Fewer threads read, the asking one among them.
    }
}

EventPartReaders::~EventPartReaders() {
    // No part is taken any more; the threads end after the one they read.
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
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return parts_given_ || closing_; });
    }
    Reader reader;
    reader.rooms.emplace();
    while (read_next_part(reader)) {
    }
}

void EventPartReaders::read_parts(std::size_t begin, std::size_t end, std::size_t count,
                                  const EventContext& context) {
    context_.emplace(context);
    count = std::max<std::size_t>(count, 1);
    const std::size_t share = (end - begin) / count;
    parts_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto part = std::make_unique<Part>();
        part->from = begin + i * share;
        part->to = i + 1 == count ? end : begin + (i + 1) * share;
        part->first = i == 0;
        part->last = i + 1 == count;
        parts_.push_back(std::move(part));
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
        read_next_part(asking_reader_);
    }
    if (wanted.failure) {
        std::rethrow_exception(wanted.failure);
    }
    // Each part starts where the one before ended, whichever threads read them.
    if (part > 0 && wanted.begin != parts_[part - 1]->end) {
        throw std::logic_error("the parts do not follow each other");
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

bool EventPartReaders::read_next_part(Reader& reader) {
    const std::size_t taken = next_part_++;
    if (taken >= parts_.size()) {
        return false;
    }
    Part& part = *parts_[taken];
    read(part, reader);
    std::lock_guard lock(mutex_);
    part.done = true;
    changed_.notify_all();
    return true;
}

void EventPartReaders::read(Part& part, Reader& reader) const {
    std::string& buffer = reader.buffer;
    try {
        buffer.reserve(part.to - part.from + PART_SLACK);
        const std::size_t body_end = parts_.back()->to;
        const auto begin = part.first ? std::optional(part.from)
                                      : event_start_from(file_, part.from, body_end, buffer);
        const auto end =
            part.last ? std::optional(part.to) : event_start_from(file_, part.to, body_end, buffer);
        if (!begin || !end || !file_.read(*begin, *end, buffer)) {
            throw std::runtime_error("the part cannot be read");
        }
        part.begin = *begin;
        part.end = *end;
        part.events.reserve(events_expected(buffer));
        EventLeaves scanned;
        if (scan_plain_events(buffer, scanned, [&] {
                part.events.push_back(read_event(scanned, *context_, reader.new_record()));
            })) {
            return;
        }
        part.events.clear();
        EventLeaves leaves;
        auto schema =
            make_tag("events", SINGLE, {}, event_tag(leaves, [&](const std::string&, ScratchMap&) {
                         part.events.push_back(read_event(leaves, *context_, reader.new_record()));
                     }));
        ScratchMap map;
        parse_pieces({EVENTS_START, buffer, EVENTS_END}, *schema, map);
    } catch (...) {
        part.failure = std::current_exception();
    }
}

}  // namespace chronark
