/*
 * Turns the leaf texts of one event element into the values of an event record. event_tag builds
 * the element's schema over a caller's EventLeaves, and the callback given to it runs once the
 * leaves are filled; read_event then takes them, resolves category names and derives the event's
 * kind from its text. The same leaves serve one event after another, so read_event takes each of
 * them, whatever the kind. An empty check_container in the context marks reading in parts, where
 * some failures are reported differently.
 */
#include "dataimport/chronarkxmlevents.h"

#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/data/textutils.h"
#include "dataimport/chronarkxmlvalues.h"
#include "general/translation.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace chronark {
namespace {

// A failure of reading in parts, which the reading in one piece explains.
class NotReadInParts : public std::runtime_error {
  public:
    NotReadInParts() : std::runtime_error("the events are read in one piece") {}
};

[[noreturn]] void fail(std::string_view pattern, std::string_view text) {
    throw ParseException(fill(pattern, {abbreviate(text)}));
}

// A missing leaf is handed on as an empty text, so parse_bool alone decides what an absent flag
// means.
bool parse_flag(LeafText& leaf) {
    return parse_bool(leaf.take_optional().value_or(""));
}

// Copies the text, because the record outlives the view; an absent leaf stays nullopt instead of
// becoming an empty string.
std::optional<std::string> optional_text(const std::optional<std::string_view>& text) {
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

// "(12)rest" or "[12]rest": the number between the brackets (-1 when it is not a whole
// number) and the rest; fails when the closing bracket is missing.
std::pair<long long, std::string_view> split_link(std::string_view text, char close) {
    // The caller has already seen the opening bracket at index 0. For "(12)rest" the closing one
    // is at 3, so the number is the 2 characters from index 1 and the rest begins at 4.
    const auto end = text.find(close);
    if (end == std::string_view::npos) {
        fail("Could not parse container link from '%s'.", text);
    }
    const std::string_view number = text.substr(1, end - 1);
    long long value = -1;
    const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Both checks are needed: "12a" converts without an error and leaves 12 in value, and only the
    // unread "a" shows that it is no whole number.
    if (error != std::errc() || ptr != number.data() + number.size()) {
        value = -1;
    }
    return {value, text.substr(end + 1)};
}

// Returns a reference to the map's own entry. read_event keeps its address, so the map must
// outlive the ReadEvent and the entry must not be erased.
const std::shared_ptr<Category>& named_category(const EventContext& context,
                                                std::string_view name) {
    const auto it = context.categories.find(name);
    if (it == context.categories.end()) {
        fail("Category '%s' not found.", name);
    }
    return it->second;
}

// The period from start to end; in parts a start after the end fails without the period's
// message, whose text is translated on the thread that reads in one piece.
TimePeriod period_of(const EventContext& context, const Time& start, const Time& end) {
    if (!context.check_container && start > end) {
        throw NotReadInParts();
    }
    return TimePeriod(start, end);
}

}  // namespace

EventLeaves::EventLeaves() {
    // The leaf "start" gets the key "tmp_start"; the entry without a member is the category list
    // and is skipped.
    for (const EventLeaf& leaf : EVENT_LEAVES) {
        if (leaf.member != nullptr) {
            (this->*leaf.member).set_key("tmp_" + std::string(leaf.name));
        }
    }
}

std::unique_ptr<Tag> event_tag(EventLeaves& leaves, Tag::ParseFn on_end) {
    auto event = make_tag("event", ANY, std::move(on_end));
    // The table that gave the leaves their keys also gives the schema, so a new single-valued leaf
    // needs only a member and a table row here, besides its reading in read_event.
    for (const EventLeaf& leaf : EVENT_LEAVES) {
        if (leaf.member != nullptr) {
            event->add_child_tag(leaf_tag(std::string(leaf.name), leaf.rule, leaves.*leaf.member));
        } else {
            event->add_child_tag(make_tag(std::string(leaf.name), leaf.rule, {},
                                          leaf_list_tag("category", leaves.categories)));
        }
    }
    return event;
}

ReadEvent read_event(EventLeaves& in, const EventContext& context,
                     std::shared_ptr<ImmutableEvent> record_made) {
    // Times are parsed before anything else is taken, so a damaged time is reported ahead of an
    // unknown category or a broken link.
    const Time start = context.time_type.parse_time(in.start.take());
    const Time end = context.time_type.parse_time(in.end.take());
    std::string_view text = in.text.take();
    ReadEvent read;
    read.record = std::move(record_made);
    ImmutableEvent& record = *read.record;
    const auto progress = in.progress.take_optional();
    const bool fuzzy = parse_flag(in.fuzzy);
    const auto fuzzy_start = in.fuzzy_start.take_optional();
    const auto fuzzy_end = in.fuzzy_end.take_optional();
    // The specific leaf wins over the general one: with fuzzy true and fuzzy_start false, only the
    // end is fuzzy.
    record.fuzzy_start = fuzzy_start ? parse_bool(*fuzzy_start) : fuzzy;
    record.fuzzy_end = fuzzy_end ? parse_bool(*fuzzy_end) : fuzzy;
    record.locked = parse_flag(in.locked);
    record.ends_today = parse_flag(in.ends_today);
    const auto category_name = in.category.take_optional();
    const auto category_names = in.categories.take();
    record.description = optional_text(in.description.take_optional());
    record.labels = optional_text(in.labels.take_optional());
    const auto alert = in.alert.take_optional();
    record.hyperlink = optional_text(in.hyperlink.take_optional());
    const auto icon = in.icon.take_optional();
    const auto default_color = in.default_color.take_optional();
    const bool milestone = parse_flag(in.milestone);

    if (category_name) {
        read.category = &named_category(context, *category_name);
    }
    // Holds views into category_names, which therefore has to stay alive and unchanged during the
    // loop.
    std::unordered_set<std::string_view> seen;
    for (const std::string& name : category_names) {
        if (!seen.insert(name).second) {
            continue;
        }
        const auto* found = &named_category(context, name);
        // Without a category leaf the first listed name becomes the main category: A, B, A gives A
        // as main and B as the only extra.
        if (read.category == nullptr) {
            read.category = found;
        } else if (found != read.category) {
            read.extra.push_back(found);
        }
    }

    // The kind first, then the data, so that a damaged event fails with the same message
    // whichever of its values is damaged first.
    if (!text.empty() && text.front() == '[') {
        auto [number, rest] = split_link(text, ']');
        read.kind = ReadEvent::Kind::container;
        read.number = number;
        record.time_period = period_of(context, start, end);
        text = rest;
    } else if (!text.empty() && text.front() == '(') {
        auto [number, rest] = split_link(text, ')');
        // Runs before the period is made, so an unknown container is reported ahead of a start
        // after the end. The test also guards the call, since calling an empty std::function
        // throws.
        if (context.check_container) {
            context.check_container(number);
        }
        read.kind = ReadEvent::Kind::subevent;
        read.number = number;
        record.time_period = period_of(context, start, end);
        text = rest;
    } else if (milestone) {
        // Reached only when the text opens with no bracket, so a link outranks the milestone flag.
        // The end has been parsed, and can fail, but is not used.
        read.kind = ReadEvent::Kind::milestone;
        record.time_period = TimePeriod(start, start);
    } else {
        // A blank before the bracket keeps the text from being read as a link: " (1) x" is a plain
        // event with the text "(1) x", not a sub-event of container 1.
        if (text.size() > 1 && text[0] == ' ' && (text[1] == '(' || text[1] == '[')) {
            text.remove_prefix(1);
        }
        record.time_period = period_of(context, start, end);
    }
    record.text = std::string(strip_blanks(text));
    if (icon) {
        record.icon = parse_icon(*icon);
    }
    record.alert = parse_alert_string(context.time_type, alert);
    record.progress = progress ? parse_progress(*progress) : 0;
    record.default_color = parse_color(default_color.value_or("200,200,200"));

    // Only plain events are linked to their categories here, with a null main category when none
    // was named.
    if (read.kind == ReadEvent::Kind::plain) {
        std::vector<Category*> extra;
        extra.reserve(read.extra.size());
        for (const auto* category : read.extra) {
            extra.push_back(category->get());
        }
        Event::link_category_ids(record, read.category ? read.category->get() : nullptr, extra);
    }
    return read;
}

}  // namespace chronark
