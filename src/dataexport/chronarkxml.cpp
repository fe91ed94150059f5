/*
 * Turns a document into its XML text, from the header through eras, categories, events and view to
 * an optional saved current time. export_to hands write_document to safe_write, which supplies the
 * sink the text goes to. Eras and categories pass through write_kept, which can replay the text of
 * an earlier write, while the events get their own store of kept texts. Those stores live in the
 * exporter, so reuse works only when the same Exporter object serves successive writes. The view
 * and the current time are written afresh each time.
 */
#include "dataexport/chronarkxml.h"

#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/era.h"
#include "canvas/data/immutable.h"
#include "canvas/data/memorydb/db.h"
#include "dataexport/eventwriter.h"
#include "dataexport/xmltag.h"
#include "db/utils.h"
#include "general/xmlparser.h"
#include "meta/version.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chronark {
namespace {

template <TagName name>
void write_category_names(TextSink& out, const std::vector<std::shared_ptr<Category>>& categories) {
    write_group<name, 2>(out, [&] {
        for (const auto& category : categories) {
            write_text_leaf<"name", 3>(out, category->get_name());
        }
    });
}

void write_category(TextSink& out, const ImmutableCategory& category,
                    const CategoriesMap& categories) {
    write_group<"category", 2>(out, [&] {
        write_text_leaf<"name", 3>(out, category.name);
        write_color_leaf<"color", 3>(out, category.color);
        write_color_leaf<"progress_color", 3>(out, category.progress_color);
        write_color_leaf<"done_color", 3>(out, category.done_color);
        write_color_leaf<"font_color", 3>(out, category.font_color);
        // A parent is written by name, not id, and its lookup is dereferenced unchecked, so a set
        // parent_id must be a key of the map. A root gets no parent element.
        if (category.parent_id) {
            write_text_leaf<"parent", 3>(out, categories[*category.parent_id]->name);
        }
    });
}

// The block in which a group's text collects.
constexpr std::size_t GROUP_BLOCK_SIZE = std::size_t{16} << 10;

// The same records under the same ids in the same order: a map that holds them has the same
// text as the other.
template <typename Map>
bool same_records(const Map& a, const Map& b) {
    // The sizes are compared first because std::equal takes its length from the first range alone
    // and would run past the end of a shorter second one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && x.second == y.second;
           });
}

}  // namespace

template <typename Map, typename Write>
void Exporter::write_kept(TextSink& out, KeptGroup<Map>& kept, const Map& map, Write&& write) {
    // A single write has no later one to reuse its text, so the group goes straight to the output
    // without a copy of the text or the map.
    if (writes_ == Writes::one) {
        write(out);
        return;
    }
    const TimeType& time_type = db_.get_time_type();
    // The calendar counts because eras contain formatted times. It must match in both address and
    // name; the kept pointer is only compared, never dereferenced.
    if (!kept.map || kept.time_type != &time_type || kept.time_type_name != time_type.name() ||
        !same_records(*kept.map, map)) {
        // Until the new text is complete nothing is kept.
        kept.map.reset();
        kept.text.clear();
        TextSink group([&kept](std::string_view block) { kept.text += block; }, GROUP_BLOCK_SIZE);
        write(group);
        // The last partial block is still in the sink and must reach kept.text before that text is
        // used. The map is set only afterwards, so if writing throws, it stays empty and the next
        // call writes the group again.
        group.flush();
        kept.map = map;
        kept.time_type = &time_type;
        kept.time_type_name = time_type.name();
    }
    out.append(kept.text);
}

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
        // The map passed here only decides whether the kept text still holds; write_eras fetches
        // the eras itself, so both must reflect the same state of the document.
        write_kept(out, kept_eras_, db_.value().eras(),
                   [this](TextSink& group) { write_eras(group); });
        write_kept(out, kept_categories_, db_.value().categories(),
                   [this](TextSink& group) { write_categories(group); });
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
    // Without eras the element is left out entirely. The kept text is then empty, and an unchanged
    // empty map reuses it like any other.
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
    const CategoriesMap& categories = db_.value().categories();
    // Every category follows its parent; siblings keep the document's order. The walk
    // keeps its own stack, so a deep tree cannot exhaust the call stack.
    using Child = std::pair<Id, const ImmutableCategory*>;
    // Groups the categories by parent id, with roots under the empty optional. Appending in map
    // order is what keeps siblings in order.
    std::unordered_map<std::optional<Id>, std::vector<Child>> children;
    for (const auto& [id, category] : categories) {
        children[category->parent_id].emplace_back(id, category.get());
    }
    write_group<"categories", 1>(out, [&] {
        using Level = std::pair<const std::vector<Child>*, std::size_t>;
        // Each level is a list of siblings and the index of the next one to write. With roots A
        // and B and a child C of A, the walk writes A, pushes A's list, writes C, pops that list
        // and then writes B.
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
            // The index must advance and the pair be copied before the push below: growing the
            // stack may move its elements, which leaves the references list and next dangling.
            const auto [id, category] = (*list)[next++];
            write_category(out, *category, categories);
            if (auto own = children.find(id); own != children.end()) {
                stack.emplace_back(&own->second, 0);
            }
        }
    });
}

void Exporter::write_events(TextSink& out) {
    // A null store tells the event writer to keep no element texts, so an exporter made for one
    // write does not hold on to them.
    write_event_group(out, db_.get_time_type(), db_.value(), db_.get_container_shapes(),
                      writes_ == Writes::every ? &kept_events_ : nullptr);
}

void Exporter::write_view(TextSink& out) {
    write_group<"view", 1>(out, [&] {
        // The displayed period is optional, and its element is omitted when none is set.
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
