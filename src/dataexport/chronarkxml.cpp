#include "dataexport/chronarkxml.h"

#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/memorydb/query.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "dataexport/xmltag.h"
#include "db/base64.h"
#include "db/utils.h"
#include "general/xmlparser.h"
#include "meta/version.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <future>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chronark {
namespace {

// What a period or point event is in the file.
enum class EventKind { plain, container, subevent, milestone };

// The period a read gives a container or sub-event.
struct ArrangedItem {
    TimePeriod period;
};

// An item of the file and the sort order it is written by.
struct OrderedId {
    std::int64_t order;
    Id id;
};

// One period or point event as the file holds it; `arranged` is set for a container or
// sub-event.
struct EventEntry {
    const ImmutableEvent* record;
    Id id;
    EventKind kind;
    const ArrangedItem* arranged;
    std::int64_t order;
};

struct ContainerLayout {
    // Ordered by the smallest sort order of their sub-events.
    std::vector<OrderedId> containers;
    std::unordered_map<Id, ArrangedItem> items;
};

void append_number(TextSink& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// "r,g,b".
template <TagName name, std::size_t depth>
void write_color_leaf(TextSink& out, const Color& color) {
    write_leaf<name, depth>(out, [&] {
        append_number(out, color.r);
        out += ',';
        append_number(out, color.g);
        out += ',';
        append_number(out, color.b);
    });
}

std::string icon_string(const Icon& icon) {
    const std::vector<std::uint8_t>& png = icon.png();
    return base64_encode(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

std::string alert_string(const TimeType& time_type, const Alert& alert) {
    return time_type.time_string(alert.time) + ";" + alert.text;
}

// The event text with its container link: [id]text for a container, (id)text for a
// sub-event, and one blank in front of any other text that starts like a link.
void write_event_text(TextSink& out, const ImmutableEvent& record, Id id, EventKind kind) {
    const std::string_view text = record.text ? std::string_view(*record.text) : "";
    write_leaf<"text", 3>(out, [&] {
        if (kind == EventKind::container) {
            out += '[';
            append_number(out, id);
            out += ']';
        } else if (kind == EventKind::subevent) {
            out += '(';
            append_number(out, record.container_id.value_or(0));
            out += ')';
        } else if (!text.empty() && (text.front() == '(' || text.front() == '[')) {
            out += ' ';
        }
        append_xml_text(out, text);
    });
}

// The containers as a read of the document shows them, in store order: a container spans
// its sub-events, and its strategy may have moved sub-events apart. Their flags are written
// as stored. The read makes no item objects for them.
ContainerLayout container_layout(MemoryDB& db) {
    ContainerLayout layout;
    for (const auto& container : db.get_arranged_containers()) {
        layout.containers.push_back({container.sort_order, container.id});
        layout.items.emplace(container.id, ArrangedItem{container.period});
        for (const auto& member : container.subevents) {
            layout.items.emplace(member.id, ArrangedItem{member.period});
        }
    }
    return layout;
}

// Writes period and point events of one state of the document from their stored records.
class EventWriter {
  public:
    EventWriter(const TimeType& time_type, const CategoriesMap& categories)
        : time_type_(time_type), categories_(categories) {}

    void write(TextSink& out, std::span<const EventEntry> entries) const {
        for (const EventEntry& entry : entries) {
            write(out, entry);
        }
    }

  private:
    void write(TextSink& out, const EventEntry& entry) const;

    const TimeType& time_type_;
    const CategoriesMap& categories_;
};

void EventWriter::write(TextSink& out, const EventEntry& entry) const {
    const ImmutableEvent& record = *entry.record;
    const ArrangedItem* arranged = entry.arranged;
    write_group<"event", 2>(out, [&] {
        const TimePeriod& period = arranged ? arranged->period : stored_period(record.time_period);
        write_text_leaf<"start", 3>(out, time_type_.time_string(period.start_time()));
        write_text_leaf<"end", 3>(out, time_type_.time_string(period.end_time()));
        write_event_text(out, record, entry.id, entry.kind);
        if (record.progress) {
            write_leaf<"progress", 3>(out, [&] { append_number(out, *record.progress); });
        }
        write_bool_leaf<"fuzzy", 3>(out, record.fuzzy);
        write_bool_leaf<"fuzzy_start", 3>(out, record.fuzzy_start);
        write_bool_leaf<"fuzzy_end", 3>(out, record.fuzzy_end);
        write_bool_leaf<"locked", 3>(out, record.locked);
        write_bool_leaf<"ends_today", 3>(out, record.ends_today);
        const CategoryLinks links = category_links(record, categories_);
        if (links.primary) {
            write_text_leaf<"category", 3>(out, categories_[*links.primary]->name);
        }
        if (!links.extra.empty()) {
            write_group<"categories", 3>(out, [&] {
                for (const Id category : links.extra) {
                    write_text_leaf<"category", 4>(out, categories_[category]->name);
                }
            });
        }
        if (record.description && !record.description->empty()) {
            write_text_leaf<"description", 3>(out, *record.description);
        }
        if (record.labels && !record.labels->empty()) {
            write_text_leaf<"labels", 3>(out, *record.labels);
        }
        if (record.alert) {
            write_text_leaf<"alert", 3>(out, alert_string(time_type_, *record.alert));
        }
        if (record.hyperlink) {
            write_text_leaf<"hyperlink", 3>(out, *record.hyperlink);
        }
        if (record.icon) {
            write_text_leaf<"icon", 3>(out, icon_string(*record.icon));
        }
        if (record.default_color) {
            write_color_leaf<"default_color", 3>(out, *record.default_color);
        }
        if (entry.kind == EventKind::milestone) {
            write_bool_leaf<"milestone", 3>(out, true);
        }
    });
}

// A large document's events are written by several threads, each writing a share of them
// into a text of its own, while the finished shares go to the file in order. No more
// shares are under way than there are threads, so the memory held stays small. The items
// and the calendar are only read.
void write_entries(TextSink& out, const EventWriter& writer, std::span<const EventEntry> entries) {
    constexpr std::size_t kShare = 4096;
    const std::size_t workers = std::min(std::thread::hardware_concurrency(), 8U);
    if (workers <= 1 || entries.size() < 2 * kShare) {
        writer.write(out, entries);
        return;
    }
    std::deque<std::future<std::string>> shares;
    std::size_t next = 0;
    const auto start_share = [&] {
        const auto part = entries.subspan(next, std::min(kShare, entries.size() - next));
        next += part.size();
        // Without a thread to spare, a share is written when its text is asked for.
        shares.push_back(std::async(std::launch::async | std::launch::deferred, [&, part] {
            return collect_text([&](TextSink& text) { writer.write(text, part); });
        }));
    };
    while (next < entries.size() && shares.size() < workers) {
        start_share();
    }
    while (!shares.empty()) {
        const std::string text = shares.front().get();
        shares.pop_front();
        if (next < entries.size()) {
            start_share();
        }
        out.append(text);
    }
}

template <TagName name>
void write_category_names(TextSink& out, const std::vector<std::shared_ptr<Category>>& categories) {
    write_group<name, 2>(out, [&] {
        for (const auto& category : categories) {
            write_text_leaf<"name", 3>(out, category->get_name());
        }
    });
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

}  // namespace

void export_db_to_chronark_xml(MemoryDB& db, const std::filesystem::path& path, FileOps& ops) {
    Exporter(db).export_to(path, ops);
}

void Exporter::export_to(const std::filesystem::path& path, FileOps& ops) {
    safe_write(
        path, [this](TextSink& out) { write_document(out); }, ops);
}

std::string Exporter::time_text(const Time& time) const {
    return db_.get_time_type().time_string(time);
}

void Exporter::write_document(TextSink& out) {
    out += "<?xml version=\"1.0\" encoding=\"";
    out += ENCODING;
    out += "\"?>\n";
    write_group<"chronark", 0>(out, [&] {
        write_text_leaf<"version", 1>(out, get_full_version());
        write_text_leaf<"timetype", 1>(out, db_.get_time_type().name());
        write_eras(out);
        write_categories(out);
        write_events(out);
        write_view(out);
        const TimeType& time_type = db_.get_time_type();
        if (time_type.supports_saved_now()) {
            write_text_leaf<"now", 1>(out, time_type.time_string(time_type.now()));
        }
    });
}

void Exporter::write_eras(TextSink& out) {
    const auto eras = db_.get_all_eras();
    if (eras.empty()) {
        return;
    }
    write_group<"eras", 1>(out, [&] {
        for (const auto& era : eras) {
            write_group<"era", 2>(out, [&] {
                const TimePeriod period = era->get_time_period();
                write_text_leaf<"name", 3>(out, era->get_name());
                write_text_leaf<"start", 3>(out, time_text(period.start_time()));
                write_text_leaf<"end", 3>(out, time_text(period.end_time()));
                write_color_leaf<"color", 3>(out, era->get_color());
                write_bool_leaf<"ends_today", 3>(out, era->ends_today());
            });
        }
    });
}

void Exporter::write_categories(TextSink& out) {
    const auto categories = db_.get_categories();
    // Every category follows its parent; siblings keep the document's order. The walk
    // keeps its own stack, so a deep tree cannot exhaust the call stack.
    std::unordered_map<std::optional<Id>, std::vector<const Category*>> children;
    for (const auto& category : categories) {
        const auto parent = category->get_parent();
        children[parent ? parent->get_id() : std::nullopt].push_back(category.get());
    }
    write_group<"categories", 1>(out, [&] {
        using Level = std::pair<const std::vector<const Category*>*, std::size_t>;
        std::vector<Level> stack;
        if (auto roots = children.find(std::nullopt); roots != children.end()) {
            stack.emplace_back(&roots->second, 0);
        }
        while (!stack.empty()) {
            auto& [list, next] = stack.back();
            if (next == list->size()) {
                stack.pop_back();
                continue;
            }
            const Category& category = *(*list)[next++];
            write_category(out, category);
            if (auto own = children.find(category.get_id()); own != children.end()) {
                stack.emplace_back(&own->second, 0);
            }
        }
    });
}

void Exporter::write_category(TextSink& out, const Category& category) {
    write_group<"category", 2>(out, [&] {
        write_text_leaf<"name", 3>(out, category.get_name());
        write_color_leaf<"color", 3>(out, category.get_color());
        write_color_leaf<"progress_color", 3>(out, category.get_progress_color());
        write_color_leaf<"done_color", 3>(out, category.get_done_color());
        write_color_leaf<"font_color", 3>(out, category.get_font_color());
        if (const auto parent = category.get_parent()) {
            write_text_leaf<"parent", 3>(out, parent->get_name());
        }
    });
}

// The order of the file is the drawing order, containers first: every container, then the
// milestones in store order, then the events and sub-events by sort order (store order on
// ties). Events and milestones are written from their stored records; only containers and
// their sub-events need the item objects of a read.
void Exporter::write_events(TextSink& out) {
    const ImmutableDB& state = db_.value();
    const ContainerLayout layout = container_layout(db_);
    // Milestones and containers are written as the events their items stand for.
    std::vector<std::shared_ptr<const ImmutableEvent>> converted;
    std::vector<EventEntry> entries;
    entries.reserve(layout.containers.size() + state.milestones().size() + state.events().size());
    for (const auto& [order, id] : layout.containers) {
        converted.push_back(Container::from_record(*state.containers()[id]));
        entries.push_back(
            {converted.back().get(), id, EventKind::container, &layout.items.at(id), order});
    }
    stable_sort_by_order(entries);
    for (const auto& [id, record] : state.milestones()) {
        converted.push_back(Milestone::from_record(*record));
        entries.push_back({converted.back().get(), id, EventKind::milestone, nullptr, 0});
    }
    const std::size_t first_event = entries.size();
    for (const auto& [id, record] : state.events()) {
        const std::int64_t order = record->sort_order.value_or(0);
        if (record->container_id) {
            entries.push_back({record.get(), id, EventKind::subevent, &layout.items.at(id), order});
        } else {
            entries.push_back({record.get(), id, EventKind::plain, nullptr, order});
        }
    }
    stable_sort_by_order(std::span(entries).subspan(first_event));
    write_group<"events", 1>(out, [&] {
        write_entries(out, EventWriter(db_.get_time_type(), state.categories()), entries);
    });
}

void Exporter::write_view(TextSink& out) {
    write_group<"view", 1>(out, [&] {
        if (const auto& period = db_.get_displayed_period()) {
            write_group<"displayed_period", 2>(out, [&] {
                write_text_leaf<"start", 3>(out, time_text(period->start_time()));
                write_text_leaf<"end", 3>(out, time_text(period->end_time()));
            });
        }
        write_category_names<"hidden_categories">(out, db_.get_hidden_categories());
        write_category_names<"collapsed_categories">(out, db_.get_collapsed_categories());
    });
}

}  // namespace chronark
