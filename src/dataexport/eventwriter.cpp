#include "dataexport/eventwriter.h"

#include "calendar/timetype.h"
#include "canvas/data/memorydb/query.h"
#include "dataexport/sharewriter.h"
#include "dataexport/xmltag.h"
#include "db/base64.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace chronark {
namespace {

// The events one thread writes at a time: about 2 MB of text.
constexpr std::size_t SHARE = 4096;

// What a period or point event is in the file.
enum class EventKind : std::uint8_t { plain, container, subevent, milestone };

// One `event` element: its stored record (of the kind's record type), what its period is
// taken from and the sort order it is written by. A container's period is the span of its
// shape, a sub-event's the one of its record in the shape of its container.
struct EventEntry {
    const void* record;
    const void* arranged;
    std::int64_t order;
    Id id;
    EventKind kind;
};

// Writes the elements of one state's events; everything it reads stays unchanged meanwhile.
class EventWriter {
  public:
    EventWriter(TextSink& out, const TimeType& time_type, const CategoriesMap& categories)
        : out_(out), time_type_(time_type), categories_(categories) {}

    void write(const EventEntry& entry) {
        switch (entry.kind) {
            case EventKind::container:
                write(*static_cast<const ImmutableContainer*>(entry.record), entry);
                break;
            case EventKind::milestone:
                write(*static_cast<const ImmutableMilestone*>(entry.record), entry);
                break;
            case EventKind::plain:
            case EventKind::subevent:
                write(*static_cast<const ImmutableEvent*>(entry.record), entry);
                break;
        }
    }

  private:
    template <typename Record>
    void write(const Record& record, const EventEntry& entry);
    // The period's start and end; a point's time is turned into text once.
    void write_period(const Time& start, const Time& end) {
        time_text_.clear();
        time_type_.append_time_string(start, time_text_);
        write_leaf<"start", 3>(out_, [&] { out_.append(time_text_); });
        if (!(end == start)) {
            time_text_.clear();
            time_type_.append_time_string(end, time_text_);
        }
        write_leaf<"end", 3>(out_, [&] { out_.append(time_text_); });
    }
    template <typename Record>
    void write_text(const Record& record, const EventEntry& entry);
    template <typename Record>
    void write_categories(const Record& record);

    TextSink& out_;
    const TimeType& time_type_;
    const CategoriesMap& categories_;
    std::string time_text_;
};

// The event text with its container link: [id]text for a container, (id)text for a
// sub-event, and one blank in front of any other text that starts like a link.
template <typename Record>
void EventWriter::write_text(const Record& record, const EventEntry& entry) {
    const std::string_view text = record.text ? std::string_view(*record.text) : "";
    write_leaf<"text", 3>(out_, [&] {
        if (entry.kind == EventKind::container) {
            out_ += '[';
            append_decimal(out_, entry.id);
            out_ += ']';
        } else if (entry.kind == EventKind::subevent) {
            out_ += '(';
            if constexpr (std::is_same_v<Record, ImmutableEvent>) {
                append_decimal(out_, record.container_id.value_or(0));
            }
            out_ += ')';
        } else if (!text.empty() && (text.front() == '(' || text.front() == '[')) {
            out_ += ' ';
        }
        append_xml_text(out_, text);
    });
}

template <typename Record>
void EventWriter::write_categories(const Record& record) {
    const CategoryLinks links = category_links(record, categories_);
    if (links.primary) {
        write_text_leaf<"category", 3>(out_, categories_[*links.primary]->name);
    }
    if (!links.extra.empty()) {
        write_group<"categories", 3>(out_, [&] {
            for (const Id category : links.extra) {
                write_text_leaf<"category", 4>(out_, categories_[category]->name);
            }
        });
    }
}

template <typename Record>
std::pair<const Time&, const Time&> written_period(const Record& record, const EventEntry& entry) {
    if constexpr (std::is_same_v<Record, ImmutableContainer>) {
        return static_cast<const ContainerShape*>(entry.arranged)
            ->span(stored_period(record.time_period));
    }
    const TimePeriod& period =
        entry.kind == EventKind::subevent
            ? stored_period(static_cast<const ImmutableEvent*>(entry.arranged)->time_period)
            : stored_period(record.time_period);
    return {period.start_time(), period.end_time()};
}

// Containers and milestones have no flags of their own: they are written as "False".
template <typename Record>
void EventWriter::write(const Record& record, const EventEntry& entry) {
    constexpr bool is_event = std::is_same_v<Record, ImmutableEvent>;
    write_group<"event", 2>(out_, [&] {
        const auto [start, end] = written_period(record, entry);
        write_period(start, end);
        write_text(record, entry);
        if constexpr (is_event) {
            if (record.progress) {
                write_leaf<"progress", 3>(out_, [&] { append_decimal(out_, *record.progress); });
            }
            write_bool_leaf<"fuzzy", 3>(out_, record.fuzzy);
            write_bool_leaf<"fuzzy_start", 3>(out_, record.fuzzy_start);
            write_bool_leaf<"fuzzy_end", 3>(out_, record.fuzzy_end);
            write_bool_leaf<"locked", 3>(out_, record.locked);
            write_bool_leaf<"ends_today", 3>(out_, record.ends_today);
        } else {
            out_ += std::string_view(
                "      <fuzzy>False</fuzzy>\n      <fuzzy_start>False</fuzzy_start>\n"
                "      <fuzzy_end>False</fuzzy_end>\n      <locked>False</locked>\n"
                "      <ends_today>False</ends_today>\n");
        }
        write_categories(record);
        if (record.description && !record.description->empty()) {
            write_text_leaf<"description", 3>(out_, *record.description);
        }
        if constexpr (is_event) {
            if (record.labels && !record.labels->empty()) {
                write_text_leaf<"labels", 3>(out_, *record.labels);
            }
            if (record.alert) {
                write_leaf<"alert", 3>(out_, [&] {
                    append_xml_text(out_, time_type_.time_string(record.alert->time));
                    out_ += ';';
                    append_xml_text(out_, record.alert->text);
                });
            }
            if (record.hyperlink) {
                write_text_leaf<"hyperlink", 3>(out_, *record.hyperlink);
            }
            if (record.icon) {
                const std::vector<std::uint8_t>& png = record.icon->png();
                write_text_leaf<"icon", 3>(
                    out_, base64_encode(std::string_view(reinterpret_cast<const char*>(png.data()),
                                                         png.size())));
            }
        }
        if constexpr (!std::is_same_v<Record, ImmutableContainer>) {
            if (record.default_color) {
                write_color_leaf<"default_color", 3>(out_, *record.default_color);
            }
        }
        if (entry.kind == EventKind::milestone) {
            write_bool_leaf<"milestone", 3>(out_, true);
        }
    });
}

// How many entries ahead of the one it writes a thread asks for the records it will read:
// the records lie all over the heap, and waiting for each in turn costs more than writing it.
constexpr std::size_t PREFETCH_DISTANCE = 4;

void prefetch_record(const EventEntry& entry) {
    const auto* record = static_cast<const char*>(entry.record);
    for (std::size_t offset = 0; offset < sizeof(ImmutableEvent); offset += 64) {
        __builtin_prefetch(record + offset);
    }
    if (entry.arranged != nullptr && entry.kind == EventKind::subevent) {
        __builtin_prefetch(entry.arranged);
    }
}

// Stable, so that store order decides between equal orders; usually the entries already
// stand in order.
void stable_sort_by_order(std::span<EventEntry> entries) {
    const auto by_order = [](const EventEntry& a, const EventEntry& b) {
        return a.order < b.order;
    };
    if (!std::is_sorted(entries.begin(), entries.end(), by_order)) {
        std::stable_sort(entries.begin(), entries.end(), by_order);
    }
}

// The record of a sub-event as a read arranges it, by its id.
using ArrangedRecord = std::pair<Id, const ImmutableEvent*>;

bool by_id(const ArrangedRecord& a, const ArrangedRecord& b) {
    return a.first < b.first;
}

std::vector<ArrangedRecord> arranged_records(const std::vector<ShapedContainer>& containers) {
    std::vector<ArrangedRecord> records;
    for (const ShapedContainer& container : containers) {
        for (const ContainerShape::Member& member : container.shape->subevents) {
            records.emplace_back(member.id, member.record.get());
        }
    }
    // Usually the ids already stand in order.
    if (!std::is_sorted(records.begin(), records.end(), by_id)) {
        std::sort(records.begin(), records.end(), by_id);
    }
    return records;
}

// The store keeps every sub-event in a container, so a read arranges each of them.
const ImmutableEvent* arranged_record(const std::vector<ArrangedRecord>& arranged, Id id) {
    const auto found =
        std::lower_bound(arranged.begin(), arranged.end(), ArrangedRecord{id, nullptr}, by_id);
    if (found == arranged.end() || found->first != id) {
        throw std::logic_error("The sub-event " + std::to_string(id) + " has no container");
    }
    return found->second;
}

// The records lie all over the heap, so that reading one costs a wait on memory: from
// FEWEST_EVENTS_IN_PARTS events on, the calling thread and the writer's threads read them
// together, each part at least EVENTS_PER_PART of them. Below, waking the threads costs more
// than they save.
constexpr std::size_t FEWEST_EVENTS_IN_PARTS = 16384;
constexpr std::size_t EVENTS_PER_PART = 2048;
constexpr std::size_t MAX_PARTS = 5;

// Gives each event's entry its sort order, and a sub-event's its kind and arranged record.
void complete_event_entries(std::span<EventEntry> events,
                            const std::vector<ArrangedRecord>& arranged) {
    const std::size_t parts =
        events.size() < FEWEST_EVENTS_IN_PARTS
            ? 1
            : std::clamp<std::size_t>(events.size() / EVENTS_PER_PART, 1, MAX_PARTS);
    run_in_parts(parts, [&](std::size_t part) {
        const std::size_t end = events.size() * (part + 1) / parts;
        for (std::size_t index = events.size() * part / parts; index < end; ++index) {
            if (index + 4 * PREFETCH_DISTANCE < end) {
                __builtin_prefetch(&static_cast<const ImmutableEvent*>(
                                        events[index + 4 * PREFETCH_DISTANCE].record)
                                        ->container_id);
            }
            EventEntry& entry = events[index];
            const auto& record = *static_cast<const ImmutableEvent*>(entry.record);
            entry.order = record.sort_order.value_or(0);
            if (record.container_id) {
                entry.arranged = arranged_record(arranged, entry.id);
                entry.kind = EventKind::subevent;
            }
        }
    });
}

// Every container by sort order, then the milestones and the events in store order, the
// events as plain ones still.
std::vector<EventEntry> entries_in_store_order(const ImmutableDB& state,
                                               const std::vector<ShapedContainer>& containers) {
    std::vector<EventEntry> entries;
    entries.reserve(containers.size() + state.milestones().size() + state.events().size());
    // The shapes stand in store order, as the stored containers do.
    auto stored = state.containers().begin();
    for (const auto& [id, shape] : containers) {
        const bool in_step = stored != state.containers().end() && stored->first == id;
        const ImmutableContainer* record =
            in_step ? stored->second.get() : state.containers()[id].get();
        if (in_step) {
            ++stored;
        }
        entries.push_back({record, shape.get(), shape->sort_order, id, EventKind::container});
    }
    stable_sort_by_order(entries);
    for (const auto& [id, record] : state.milestones()) {
        entries.push_back({record.get(), nullptr, 0, id, EventKind::milestone});
    }
    for (const auto& [id, record] : state.events()) {
        entries.push_back({record.get(), nullptr, 0, id, EventKind::plain});
    }
    return entries;
}

// A document whose events text is at most this long keeps the texts of its elements
// between writes, and its calling thread writes it alone.
constexpr std::size_t KEPT_TEXT_LIMIT = std::size_t{8} << 20;
// Before its first write, a document is taken to be that small when it has at most this
// many events.
constexpr std::size_t KEPT_EVENTS_LIMIT = 20000;
// The block in which a new element's text collects.
constexpr std::size_t ELEMENT_BLOCK_SIZE = std::size_t{16} << 10;

// One event element of a write and what it was written from.
struct KeptEvent {
    const void* record;
    const void* arranged;
    Id id;
    std::string text;
};

}  // namespace

struct KeptEventTexts::Texts {
    // What the kept elements were written from, held so that their records stay where they
    // are; the categories decide the names the elements give.
    ImmutableDB state;
    std::vector<ShapedContainer> containers;
    const TimeType* time_type = nullptr;
    std::string time_type_name;
    // In the order written; an element passed on to the next write has no record left.
    std::vector<KeptEvent> events;
    // Where the element of each record stands, made at the first element out of place.
    std::unordered_map<const void*, std::size_t> places;
    std::size_t next = 0;
    // The length of the events text of the last write; nothing before the first.
    std::optional<std::size_t> last_size;

    bool worth_keeping(std::size_t entries) const {
        return last_size ? *last_size <= KEPT_TEXT_LIMIT : entries <= KEPT_EVENTS_LIMIT;
    }

    // Drops the kept elements when what they were written from no longer holds.
    void keep_only_what_holds(const TimeType& type, const ImmutableDB& now) {
        if (time_type != &type || time_type_name != type.name() ||
            !(state.categories() == now.categories())) {
            forget();
        }
        next = 0;
    }

    void forget() {
        events.clear();
        places.clear();
        state = ImmutableDB();
        containers.clear();
    }

    // The element written for the entry's very record, arranged record and id, or nullptr.
    // The entries of a write mostly stand in the order of the last one.
    KeptEvent* take(const EventEntry& entry) {
        std::size_t place = next;
        if (place >= events.size() || events[place].record != entry.record) {
            if (places.empty()) {
                for (std::size_t kept = 0; kept < events.size(); ++kept) {
                    places.emplace(events[kept].record, kept);
                }
            }
            const auto found = places.find(entry.record);
            if (found == places.end()) {
                // Most often the record that was at the place before has been replaced.
                ++next;
                return nullptr;
            }
            place = found->second;
        }
        KeptEvent& kept = events[place];
        if (kept.record != entry.record || kept.arranged != entry.arranged || kept.id != entry.id) {
            return nullptr;
        }
        kept.record = nullptr;
        next = place + 1;
        return &kept;
    }
};

KeptEventTexts::KeptEventTexts() : texts_(std::make_unique<Texts>()) {}

KeptEventTexts::~KeptEventTexts() = default;

namespace {

// Writes the elements of the entries, copying each one the last write has kept, and keeps
// the elements of this write in place of those.
void write_keeping_texts(TextSink& out, std::span<const EventEntry> entries,
                         const TimeType& time_type, const ImmutableDB& state,
                         const std::vector<ShapedContainer>& containers,
                         KeptEventTexts::Texts& kept) {
    kept.keep_only_what_holds(time_type, state);
    std::vector<KeptEvent> written;
    written.reserve(entries.size());
    std::string* element = nullptr;
    TextSink element_sink([&element](std::string_view block) { element->append(block); },
                          ELEMENT_BLOCK_SIZE);
    EventWriter writer(element_sink, time_type, state.categories());
    std::size_t size = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const EventEntry& entry = entries[index];
        if (KeptEvent* same = kept.take(entry)) {
            written.push_back({entry.record, entry.arranged, entry.id, std::move(same->text)});
        } else {
            if (index + PREFETCH_DISTANCE < entries.size()) {
                prefetch_record(entries[index + PREFETCH_DISTANCE]);
            }
            written.push_back({entry.record, entry.arranged, entry.id, {}});
            element = &written.back().text;
            writer.write(entry);
            element_sink.flush();
        }
        out.append(written.back().text);
        size += written.back().text.size();
    }
    kept.last_size = size;
    if (size > KEPT_TEXT_LIMIT) {
        kept.forget();
        return;
    }
    kept.events = std::move(written);
    kept.places.clear();
    kept.state = state;
    kept.containers = containers;
    kept.time_type = &time_type;
    kept.time_type_name = time_type.name();
}

}  // namespace

void write_event_group(TextSink& out, const TimeType& time_type, const ImmutableDB& state,
                       const std::vector<ShapedContainer>& containers, KeptEventTexts* kept) {
    std::vector<EventEntry> entries;
    std::vector<ArrangedRecord> arranged;
    // A large document's sub-events are looked up on another thread meanwhile.
    const bool together = state.events().size() >= FEWEST_EVENTS_IN_PARTS;
    run_in_parts(together ? 2 : 1, [&](std::size_t part) {
        if (part == 0) {
            entries = entries_in_store_order(state, containers);
        }
        if (part == 1 || !together) {
            arranged = arranged_records(containers);
        }
    });
    const std::span<EventEntry> events =
        std::span(entries).subspan(containers.size() + state.milestones().size());
    complete_event_entries(events, arranged);
    stable_sort_by_order(events);
    write_group<"events", 1>(out, [&] {
        KeptEventTexts::Texts* texts = kept != nullptr ? kept->texts_.get() : nullptr;
        if (texts != nullptr && texts->worth_keeping(entries.size())) {
            write_keeping_texts(out, entries, time_type, state, containers, *texts);
            return;
        }
        const std::size_t start = out.size();
        write_in_shares(out, entries.size(), SHARE,
                        [&](TextSink& sink, std::size_t first, std::size_t end) {
                            EventWriter writer(sink, time_type, state.categories());
                            for (std::size_t entry = first; entry < end; ++entry) {
                                if (entry + PREFETCH_DISTANCE < end) {
                                    prefetch_record(entries[entry + PREFETCH_DISTANCE]);
                                }
                                writer.write(entries[entry]);
                            }
                        });
        if (texts != nullptr) {
            texts->forget();
            texts->last_size = out.size() - start;
        }
    });
}

}  // namespace chronark
