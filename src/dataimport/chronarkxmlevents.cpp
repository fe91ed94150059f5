#include "dataimport/chronarkxmlevents.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace chronark {
namespace {

// Each leaf read is kept as one byte naming it, its length in four bytes and its text; an
// event ends with the byte END. A leaf element takes at least seven bytes in the file
// ("<a></a>"), and an event element more than one, so the record is never the longer.
constexpr unsigned char CATEGORY = EventLeaves::SINGLE_LEAVES;
constexpr unsigned char END = CATEGORY + 1;

}  // namespace

std::unique_ptr<Tag> leaf_tag(std::string name, OccurrenceRule rule, LeafText& text) {
    return make_tag(std::move(name), rule,
                    [&text](const std::string& read, ScratchMap&) { text.store(read); });
}

std::array<LeafText*, EventLeaves::SINGLE_LEAVES> EventLeaves::single_leaves() {
    return {&start,     &end,       &text,       &progress,      &fuzzy,       &fuzzy_start,
            &fuzzy_end, &locked,    &ends_today, &category,      &description, &labels,
            &alert,     &hyperlink, &icon,       &default_color, &milestone};
}

std::unique_ptr<Tag> event_tag(EventLeaves& v, Tag::ParseFn on_end) {
    auto event = make_tag("event", ANY, std::move(on_end));
    for (auto [name, text] : {std::pair{"start", &v.start}, {"end", &v.end}, {"text", &v.text}}) {
        event->add_child_tag(leaf_tag(name, SINGLE, *text));
    }
    for (auto [name, text] : {std::pair{"progress", &v.progress},
                              {"fuzzy", &v.fuzzy},
                              {"fuzzy_start", &v.fuzzy_start},
                              {"fuzzy_end", &v.fuzzy_end},
                              {"locked", &v.locked},
                              {"ends_today", &v.ends_today},
                              {"category", &v.category}}) {
        event->add_child_tag(leaf_tag(name, OPTIONAL, *text));
    }
    event->add_child_tag(make_tag(
        "categories", OPTIONAL, {},
        make_tag("category", ANY,
                 [&v](const std::string& text, ScratchMap&) { v.categories.append(text); })));
    for (auto [name, text] : {std::pair{"description", &v.description},
                              {"labels", &v.labels},
                              {"alert", &v.alert},
                              {"hyperlink", &v.hyperlink},
                              {"icon", &v.icon},
                              {"default_color", &v.default_color},
                              {"milestone", &v.milestone}}) {
        event->add_child_tag(leaf_tag(name, OPTIONAL, *text));
    }
    return event;
}

CollectedEvents::CollectedEvents(std::size_t part_bytes) {
    data_.reserve(part_bytes);
}

void CollectedEvents::collect(EventLeaves& leaves) {
    const auto singles = leaves.single_leaves();
    for (std::size_t i = 0; i < singles.size(); ++i) {
        if (const auto text = singles[i]->take_optional()) {
            put(i, *text);
        }
    }
    for (const std::string& name : leaves.categories.take()) {
        put(CATEGORY, name);
    }
    data_.push_back(static_cast<char>(END));
}

void CollectedEvents::put(std::size_t index, std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("leaf text too long to collect");
    }
    const auto length = static_cast<std::uint32_t>(text.size());
    char bytes[sizeof length];
    std::memcpy(bytes, &length, sizeof length);
    data_.push_back(static_cast<char>(index));
    data_.append(bytes, sizeof length);
    data_.append(text);
}

std::size_t CollectedEvents::replay_one(EventLeaves& leaves, std::size_t at) const {
    const auto singles = leaves.single_leaves();
    for (;;) {
        const auto index = static_cast<unsigned char>(data_[at++]);
        if (index == END) {
            return at;
        }
        std::uint32_t length = 0;
        std::memcpy(&length, data_.data() + at, sizeof length);
        at += sizeof length;
        const std::string_view text(data_.data() + at, length);
        at += length;
        if (index == CATEGORY) {
            leaves.categories.append(text);
        } else {
            singles[index]->store(text);
        }
    }
}

}  // namespace chronark
