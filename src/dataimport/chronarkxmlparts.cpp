#include "dataimport/chronarkxmlparts.h"

#include "dataimport/chronarkxmlscan.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace chronark {
namespace {

constexpr std::string_view DECLARATION = R"(<?xml version="1.0" encoding="utf-8"?>)";
constexpr std::string_view EVENTS_START = "<events>";
constexpr std::string_view EVENTS_END = "</events>";
constexpr std::string_view EVENT_START = "<event>";

}  // namespace

std::optional<FileBytes> whole_file(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    FileBytes bytes{std::make_unique_for_overwrite<char[]>(size), size};
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data.get(), static_cast<std::streamsize>(size));
    // A file that changed size meanwhile is left to the reading in one piece.
    if (!in || in.peek() != std::ifstream::traits_type::eof()) {
        return std::nullopt;
    }
    return bytes;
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

EventPartReaders::EventPartReaders(std::vector<std::string_view> parts, std::size_t threads,
                                   const EventContext& context)
    : context_(context) {
    parts_.reserve(parts.size());
    for (std::string_view bytes : parts) {
        parts_.push_back(std::make_unique<Part>(bytes));
    }
    const std::size_t helpers = std::min(threads, parts_.size()) - 1;
    threads_.reserve(helpers);
    try {
        for (std::size_t i = 0; i < helpers; ++i) {
            threads_.emplace_back([this] {
                while (read_next()) {
                }
            });
        }
    } catch (const std::system_error&) {
        // Fewer threads read the parts, the asking one among them.
    }
}

EventPartReaders::~EventPartReaders() {
    // No part is taken any more; the threads end after the one they read.
    next_ = parts_.size();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

std::vector<ReadEvent>& EventPartReaders::events(std::size_t part) {
    Part& wanted = *parts_[part];
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            if (wanted.done) {
                break;
            }
            if (next_ >= parts_.size()) {
                part_done_.wait(lock, [&] { return wanted.done; });
                break;
            }
        }
        read_next();
    }
    if (wanted.failure) {
        std::rethrow_exception(wanted.failure);
    }
    return wanted.events;
}

bool EventPartReaders::read_next() {
    const std::size_t taken = next_++;
    if (taken >= parts_.size()) {
        return false;
    }
    Part& part = *parts_[taken];
    read(part);
    std::lock_guard lock(mutex_);
    part.done = true;
    part_done_.notify_all();
    return true;
}

void EventPartReaders::read(Part& part) const {
    try {
        EventLeaves scanned;
        if (scan_plain_events(part.bytes, scanned,
                              [&] { part.events.push_back(read_event(scanned, context_)); })) {
            return;
        }
        part.events.clear();
        EventLeaves leaves;
        auto schema =
            make_tag("events", SINGLE, {}, event_tag(leaves, [&](const std::string&, ScratchMap&) {
                         part.events.push_back(read_event(leaves, context_));
                     }));
        ScratchMap map;
        parse_pieces({EVENTS_START, part.bytes, EVENTS_END}, *schema, map);
    } catch (...) {
        part.failure = std::current_exception();
    }
}

}  // namespace chronark
