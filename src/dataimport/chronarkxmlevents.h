#pragma once

#include "canvas/data/immutable.h"
#include "general/leaftexts.h"
#include "general/xmlparser.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chronark {

class Category;
class TimeType;

// The leaves of one event element of a document file, each kept until the event ends.
struct EventLeaves {
    EventLeaves();
    EventLeaves(const EventLeaves&) = delete;
    EventLeaves& operator=(const EventLeaves&) = delete;

    LeafText start, end, text, progress, fuzzy, fuzzy_start, fuzzy_end, locked, ends_today,
        category, description, labels, alert, hyperlink, icon, default_color, milestone;
    LeafTexts categories;
};

// The leaves of an event in the order of the file, with how often each may occur; the
// list of extra categories stands where its member is none.
struct EventLeaf {
    std::string_view name;
    OccurrenceRule rule;
    LeafText EventLeaves::*member;
};

inline constexpr std::array<EventLeaf, 18> EVENT_LEAVES = {{
    {"start", SINGLE, &EventLeaves::start},
    {"end", SINGLE, &EventLeaves::end},
    {"text", SINGLE, &EventLeaves::text},
    {"progress", OPTIONAL, &EventLeaves::progress},
    {"fuzzy", OPTIONAL, &EventLeaves::fuzzy},
    {"fuzzy_start", OPTIONAL, &EventLeaves::fuzzy_start},
    {"fuzzy_end", OPTIONAL, &EventLeaves::fuzzy_end},
    {"locked", OPTIONAL, &EventLeaves::locked},
    {"ends_today", OPTIONAL, &EventLeaves::ends_today},
    {"category", OPTIONAL, &EventLeaves::category},
    {"categories", OPTIONAL, nullptr},
    {"description", OPTIONAL, &EventLeaves::description},
    {"labels", OPTIONAL, &EventLeaves::labels},
    {"alert", OPTIONAL, &EventLeaves::alert},
    {"hyperlink", OPTIONAL, &EventLeaves::hyperlink},
    {"icon", OPTIONAL, &EventLeaves::icon},
    {"default_color", OPTIONAL, &EventLeaves::default_color},
    {"milestone", OPTIONAL, &EventLeaves::milestone},
}};

// The element <event> with its leaves as a file holds them; on_end runs at its end tag.
std::unique_ptr<Tag> event_tag(EventLeaves& leaves, Tag::ParseFn on_end);

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};
// The categories of a document being read, by name; the first category of a name wins.
using CategoriesByName =
    std::unordered_map<std::string, std::shared_ptr<Category>, NameHash, std::equal_to<>>;

// What the values of an event are read against. Reading needs nothing else of the document,
// so events may be read on other threads while the categories stay as they are.
struct EventContext {
    const TimeType& time_type;
    const CategoriesByName& categories;
    // Reading in one piece: fails when no container was read under a sub-event's number,
    // at the point where the sub-event's other failures would come. Without it (reading in
    // parts) the container is looked for when the sub-event is stored, and any failure only
    // says that the events cannot be read so; the reading in one piece then tells why.
    std::function<void(long long number)> check_container;
};

// One event element's values, read.
struct ReadEvent {
    enum class Kind { plain, container, subevent, milestone };
    Kind kind = Kind::plain;
    // The container number of a container or sub-event.
    long long number = -1;
    // The fields as the item's record holds them: the text as the item's update leaves it, a
    // milestone's period at its start, and for a plain event everything but its sort order,
    // its categories included. The other kinds get their categories from these.
    std::shared_ptr<ImmutableEvent> record;
    const std::shared_ptr<Category>* category = nullptr;
    std::vector<const std::shared_ptr<Category>*> extra;
};

// Takes the leaves of an event that has ended and reads its values into the new record
// given. Fails with the reader's own messages, in the order in which the event's values
// are read.
ReadEvent read_event(EventLeaves& leaves, const EventContext& context,
                     std::shared_ptr<ImmutableEvent> record);

}  // namespace chronark
