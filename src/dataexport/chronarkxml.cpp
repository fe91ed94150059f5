#include "dataexport/chronarkxml.h"

#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/era.h"
#include "canvas/data/memorydb/db.h"
#include "dataexport/eventwriter.h"
#include "dataexport/xmltag.h"
#include "db/utils.h"
#include "general/xmlparser.h"
#include "meta/version.h"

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

void Exporter::write_events(TextSink& out) {
    write_event_group(out, db_.get_time_type(), db_.value(), db_.get_container_shapes());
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
