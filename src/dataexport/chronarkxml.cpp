#include "dataexport/chronarkxml.h"

#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "dataexport/xmltext.h"
#include "db/base64.h"
#include "db/utils.h"
#include "general/xmlparser.h"
#include "meta/version.h"

#include <charconv>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chronark {
namespace {

constexpr std::string_view INDENT1 = "  ";
constexpr std::string_view INDENT2 = "    ";
constexpr std::string_view INDENT3 = "      ";
constexpr std::string_view INDENT4 = "        ";

void open_tag(std::string& out, std::string_view name, std::string_view indent) {
    out += indent;
    out += '<';
    out += name;
    out += ">\n";
}

void close_tag(std::string& out, std::string_view name, std::string_view indent) {
    out += indent;
    out += "</";
    out += name;
    out += ">\n";
}

// Writes the group's opening line, its children and its closing line.
template <class Children>
void wrap_in_tag(std::string& out, std::string_view name, std::string_view indent,
                 Children children) {
    open_tag(out, name, indent);
    children();
    close_tag(out, name, indent);
}

void write_simple_tag(std::string& out, std::string_view name, std::string_view content,
                      std::string_view indent) {
    out += indent;
    out += '<';
    out += name;
    out += '>';
    append_xml_text(out, content);
    out += "</";
    out += name;
    out += ">\n";
}

std::string_view bool_string(bool value) {
    return value ? "True" : "False";
}

void append_number(std::string& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A leaf whose content `content` appends and which never needs escaping.
template <class Content>
void write_plain_tag(std::string& out, std::string_view name, std::string_view indent,
                     Content content) {
    out += indent;
    out += '<';
    out += name;
    out += '>';
    content();
    out += "</";
    out += name;
    out += ">\n";
}

void write_bool_tag(std::string& out, std::string_view name, bool value, std::string_view indent) {
    write_plain_tag(out, name, indent, [&] { out += bool_string(value); });
}

// "r,g,b".
void write_color_tag(std::string& out, std::string_view name, const Color& color,
                     std::string_view indent) {
    write_plain_tag(out, name, indent, [&] {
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
std::string event_text(const Event& event) {
    const std::string text = event.get_text();
    if (event.is_container()) {
        return "[" + std::to_string(event.get_id().value_or(0)) + "]" + text;
    }
    if (event.is_subevent()) {
        if (const auto container = event.get_container()) {
            return "(" + std::to_string(container->get_id().value_or(0)) + ")" + text;
        }
    }
    if (!text.empty() && (text.front() == '(' || text.front() == '[')) {
        return " " + text;
    }
    return text;
}

}  // namespace

void export_db_to_chronark_xml(MemoryDB& db, const std::filesystem::path& path, FileOps& ops) {
    Exporter(db).export_to(path, ops);
}

void Exporter::export_to(const std::filesystem::path& path, FileOps& ops) {
    safe_write(
        path, [this](std::string& out) { write_document(out); }, ops);
}

std::string Exporter::time_text(const Time& time) const {
    return db_.get_time_type().time_string(time);
}

void Exporter::write_document(std::string& out) {
    out += "<?xml version=\"1.0\" encoding=\"";
    out += ENCODING;
    out += "\"?>\n";
    wrap_in_tag(out, "chronark", "", [&] {
        write_simple_tag(out, "version", get_full_version(), INDENT1);
        write_simple_tag(out, "timetype", db_.get_time_type().name(), INDENT1);
        write_eras(out);
        write_categories(out);
        write_events(out);
        write_view(out);
        const TimeType& time_type = db_.get_time_type();
        if (time_type.supports_saved_now()) {
            write_simple_tag(out, "now", time_type.time_string(time_type.now()), INDENT1);
        }
    });
}

void Exporter::write_eras(std::string& out) {
    const auto eras = db_.get_all_eras();
    if (eras.empty()) {
        return;
    }
    wrap_in_tag(out, "eras", INDENT1, [&] {
        for (const auto& era : eras) {
            wrap_in_tag(out, "era", INDENT2, [&] {
                const TimePeriod period = era->get_time_period();
                write_simple_tag(out, "name", era->get_name(), INDENT3);
                write_simple_tag(out, "start", time_text(period.start_time()), INDENT3);
                write_simple_tag(out, "end", time_text(period.end_time()), INDENT3);
                write_color_tag(out, "color", era->get_color(), INDENT3);
                write_bool_tag(out, "ends_today", era->ends_today(), INDENT3);
            });
        }
    });
}

void Exporter::write_categories(std::string& out) {
    const auto categories = db_.get_categories();
    // Every category follows its parent; siblings keep the document's order. The walk
    // keeps its own stack, so a deep tree cannot exhaust the call stack.
    std::unordered_map<std::optional<Id>, std::vector<const Category*>> children;
    for (const auto& category : categories) {
        const auto parent = category->get_parent();
        children[parent ? parent->get_id() : std::nullopt].push_back(category.get());
    }
    wrap_in_tag(out, "categories", INDENT1, [&] {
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

void Exporter::write_category(std::string& out, const Category& category) {
    wrap_in_tag(out, "category", INDENT2, [&] {
        write_simple_tag(out, "name", category.get_name(), INDENT3);
        write_color_tag(out, "color", category.get_color(), INDENT3);
        write_color_tag(out, "progress_color", category.get_progress_color(), INDENT3);
        write_color_tag(out, "done_color", category.get_done_color(), INDENT3);
        write_color_tag(out, "font_color", category.get_font_color(), INDENT3);
        if (const auto parent = category.get_parent()) {
            write_simple_tag(out, "parent", parent->get_name(), INDENT3);
        }
    });
}

void Exporter::write_events(std::string& out) {
    const auto events = db_.get_all_events();
    // A typical event takes some 450 bytes.
    out.reserve(out.size() + events.size() * 512);
    wrap_in_tag(out, "events", INDENT1, [&] {
        // Containers first, so that every sub-event follows its container.
        for (const auto& event : events) {
            if (event->is_container()) {
                write_event(out, *event);
            }
        }
        for (const auto& event : events) {
            if (!event->is_container()) {
                write_event(out, *event);
            }
        }
    });
}

void Exporter::write_event(std::string& out, const Event& event) {
    wrap_in_tag(out, "event", INDENT2, [&] {
        const TimePeriod period = event.get_time_period();
        write_simple_tag(out, "start", time_text(period.start_time()), INDENT3);
        write_simple_tag(out, "end", time_text(period.end_time()), INDENT3);
        write_simple_tag(out, "text", event_text(event), INDENT3);
        if (const auto progress = event.get_progress()) {
            write_plain_tag(out, "progress", INDENT3, [&] { append_number(out, *progress); });
        }
        write_bool_tag(out, "fuzzy", event.get_fuzzy(), INDENT3);
        write_bool_tag(out, "fuzzy_start", event.get_fuzzy_start(), INDENT3);
        write_bool_tag(out, "fuzzy_end", event.get_fuzzy_end(), INDENT3);
        write_bool_tag(out, "locked", event.get_locked(), INDENT3);
        write_bool_tag(out, "ends_today", event.get_ends_today(), INDENT3);
        if (const auto category = event.get_category()) {
            write_simple_tag(out, "category", category->get_name(), INDENT3);
        }
        const auto extra = event.get_categories();
        if (!extra.empty()) {
            wrap_in_tag(out, "categories", INDENT3, [&] {
                for (const auto& category : extra) {
                    write_simple_tag(out, "category", category->get_name(), INDENT4);
                }
            });
        }
        if (const auto description = event.get_description();
            description && !description->empty()) {
            write_simple_tag(out, "description", *description, INDENT3);
        }
        if (const auto labels = event.get_labels(); labels && !labels->empty()) {
            write_simple_tag(out, "labels", *labels, INDENT3);
        }
        if (const auto alert = event.get_alert()) {
            write_simple_tag(out, "alert", alert_string(db_.get_time_type(), *alert), INDENT3);
        }
        if (const auto hyperlink = event.get_hyperlink()) {
            write_simple_tag(out, "hyperlink", *hyperlink, INDENT3);
        }
        if (const auto icon = event.get_icon()) {
            write_simple_tag(out, "icon", icon_string(*icon), INDENT3);
        }
        const EventData color = event.get_data("default_color");
        if (const auto* default_color = std::get_if<Color>(&color)) {
            write_color_tag(out, "default_color", *default_color, INDENT3);
        }
        if (event.is_milestone()) {
            write_bool_tag(out, "milestone", true, INDENT3);
        }
    });
}

void Exporter::write_view(std::string& out) {
    wrap_in_tag(out, "view", INDENT1, [&] {
        if (const auto& period = db_.get_displayed_period()) {
            wrap_in_tag(out, "displayed_period", INDENT2, [&] {
                write_simple_tag(out, "start", time_text(period->start_time()), INDENT3);
                write_simple_tag(out, "end", time_text(period->end_time()), INDENT3);
            });
        }
        const auto write_names = [&](std::string_view name, const auto& categories) {
            wrap_in_tag(out, name, INDENT2, [&] {
                for (const auto& category : categories) {
                    write_simple_tag(out, "name", category->get_name(), INDENT3);
                }
            });
        };
        write_names("hidden_categories", db_.get_hidden_categories());
        write_names("collapsed_categories", db_.get_collapsed_categories());
    });
}

}  // namespace chronark
