#include "dataimport/chronarkxml.h"

#include "calendar/bosparanian/timetype/timetype.h"
#include "calendar/coptic/timetype/timetype.h"
#include "calendar/dec/timetype.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "calendar/pharaonic/timetype/timetype.h"
#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "dataimport/chronarkxmlvalues.h"
#include "db/utils.h"
#include "general/translation.h"
#include "general/xmlparser.h"

#include <charconv>
#include <exception>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;

// The longest piece of a failure's own text that the message shows.
constexpr std::size_t MAX_CAUSE_BYTES = 1000;

// The calendars that files name, in the order in which their names are compared.
std::vector<std::unique_ptr<TimeType>> file_time_types() {
    std::vector<std::unique_ptr<TimeType>> types;
    types.push_back(std::make_unique<GregorianTimeType>());
    types.push_back(std::make_unique<BosparanianTimeType>());
    types.push_back(std::make_unique<NumTimeType>());
    types.push_back(std::make_unique<DecTimeType>());
    types.push_back(std::make_unique<CopticTimeType>());
    types.push_back(std::make_unique<PharaonicTimeType>());
    return types;
}

[[noreturn]] void fail(std::string_view pattern, std::string_view text) {
    throw ParseException(fill(pattern, {abbreviate(text)}));
}

// "(12)rest" or "[12]rest": the number between the brackets (-1 when it is not a whole
// number) and the rest; fails when the closing bracket is missing.
std::pair<long long, std::string> split_link(const std::string& text, char close) {
    const auto end = text.find(close);
    if (end == std::string::npos) {
        fail("Could not parse container link from '%s'.", text);
    }
    const std::string_view number = std::string_view(text).substr(1, end - 1);
    long long value = -1;
    const auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || ptr != number.data() + number.size()) {
        value = -1;
    }
    return {value, text.substr(end + 1)};
}

// A new item's period: the one read, so that no item is made over the clock's now first.
NewItem at_period(const Time& start, const Time& end) {
    NewItem item;
    item.time_period = TimePeriod(start, end);
    return item;
}

// Fills one document from one file. The schema and every value collected on the way belong
// to one read.
class Parser {
  public:
    Parser(MemoryDB& db, fs::path path) : db_(db), path_(std::move(path)) {}

    void parse() {
        auto schema =
            make_tag("chronark", SINGLE, {},
                     make_tag("version", SINGLE,
                              [this](const std::string& text, ScratchMap&) { version(text); }));
        root_ = schema.get();
        ScratchMap map;
        chronark::parse(path_, *schema, map);
    }

  private:
    using Fn = Tag::ParseFn;

    template <class Member>
    Fn on_end(Member member) {
        return [this, member](const std::string& text, ScratchMap& map) {
            (this->*member)(text, map);
        };
    }

    static std::unique_ptr<Tag> leaf(std::string name, OccurrenceRule rule) {
        std::string key = "tmp_" + name;
        return make_tag(std::move(name), rule, parse_fn_store(std::move(key)));
    }

    void version(const std::string& text) {
        // Three dot-separated numbers first; whatever follows is the revision part.
        std::size_t at = 0;
        bool zero_major = true;
        for (int part = 0; part < 3; ++part) {
            const std::size_t digits_start = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                if (part == 0 && text[at] != '0') {
                    zero_major = false;
                }
                ++at;
            }
            const bool dot_needed = part < 2;
            if (at == digits_start || (dot_needed && (at == text.size() || text[at] != '.'))) {
                fail("Could not parse version number from '%s'.", text);
            }
            at += dot_needed ? 1 : 0;
        }
        if (zero_major) {
            copy_to_side_file(path_, "pre100bak");
        }
        append_schema();
    }

    void append_schema() {
        root_->add_child_tag(
            make_tag("timetype", OPTIONAL,
                     [this](const std::string& text, ScratchMap&) { time_type(text); }));
        root_->add_child_tag(make_tag(
            "eras", OPTIONAL, {},
            make_tag("era", ANY, on_end(&Parser::era), leaf("name", SINGLE), leaf("start", SINGLE),
                     leaf("end", SINGLE), leaf("color", SINGLE), leaf("ends_today", OPTIONAL))));
        root_->add_child_tag(
            make_tag("categories", SINGLE, {},
                     make_tag("category", ANY, on_end(&Parser::category), leaf("name", SINGLE),
                              leaf("color", SINGLE), leaf("progress_color", OPTIONAL),
                              leaf("done_color", OPTIONAL), leaf("font_color", OPTIONAL),
                              leaf("parent", OPTIONAL))));
        auto event = make_tag("event", ANY, on_end(&Parser::event));
        for (const char* name : {"start", "end", "text"}) {
            event->add_child_tag(leaf(name, SINGLE));
        }
        for (const char* name : {"progress", "fuzzy", "fuzzy_start", "fuzzy_end", "locked",
                                 "ends_today", "category"}) {
            event->add_child_tag(leaf(name, OPTIONAL));
        }
        event->add_child_tag(
            make_tag("categories", OPTIONAL, {},
                     make_tag("category", ANY, parse_fn_store_to_list("tmp_categories"))));
        for (const char* name : {"description", "labels", "alert", "hyperlink", "icon",
                                 "default_color", "milestone"}) {
            event->add_child_tag(leaf(name, OPTIONAL));
        }
        root_->add_child_tag(make_tag("events", SINGLE, {}, std::move(event)));
        root_->add_child_tag(
            make_tag("view", SINGLE, {},
                     make_tag("displayed_period", OPTIONAL, on_end(&Parser::displayed_period),
                              leaf("start", SINGLE), leaf("end", SINGLE)),
                     make_tag(
                         "hidden_categories", OPTIONAL,
                         [this](const std::string&, ScratchMap&) {
                             db_.set_hidden_categories(std::exchange(listed_, {}));
                         },
                         make_tag("name", ANY, on_end(&Parser::listed_category))),
                     make_tag(
                         "collapsed_categories", OPTIONAL,
                         [this](const std::string&, ScratchMap&) {
                             db_.set_collapsed_categories(std::exchange(listed_, {}));
                         },
                         make_tag("name", ANY, on_end(&Parser::listed_category)))));
        root_->add_child_tag(make_tag(
            "now", OPTIONAL,
            [this](const std::string& text, ScratchMap&) { db_.set_saved_now(parse_time(text)); }));
    }

    Time parse_time(std::string_view text) const { return db_.get_time_type().parse_time(text); }

    std::shared_ptr<Category> named_category(const std::string& name,
                                             std::string_view pattern) const {
        const auto it = categories_.find(name);
        if (it == categories_.end()) {
            fail(pattern, name);
        }
        return it->second;
    }

    void time_type(const std::string& name) {
        for (auto& candidate : file_time_types()) {
            if (candidate->name() == name) {
                db_.set_time_type(std::move(candidate));
                return;
            }
        }
        fail("Invalid timetype '%s' found.", name);
    }

    void era(const std::string&, ScratchMap& map) {
        const std::string name = map.take("tmp_name");
        const Time start = parse_time(map.take("tmp_start"));
        const Time end = parse_time(map.take("tmp_end"));
        const Color color = parse_color(map.take("tmp_color"));
        const bool ends_today = parse_bool(map.take_optional("tmp_ends_today").value_or(""));
        auto era = db_.new_era(at_period(start, end));
        era->update(start, end, name, color);
        era->set_ends_today(ends_today);
        db_.save_era(era);
    }

    void category(const std::string&, ScratchMap& map) {
        const std::string name = map.take("tmp_name");
        const Color color = parse_color(map.take("tmp_color"));
        const auto progress_color = map.take_optional("tmp_progress_color");
        const auto done_color = map.take_optional("tmp_done_color");
        const auto font_color = map.take_optional("tmp_font_color");
        const std::string parent_name = map.take_optional("tmp_parent").value_or("");
        std::shared_ptr<Category> parent;
        if (!parent_name.empty()) {
            parent = named_category(parent_name, "Parent category '%s' not found.");
        }
        auto category = db_.new_category();
        category->update(name, color, font_color ? parse_color(*font_color) : Color{0, 0, 0},
                         parent);
        if (progress_color) {
            category->set_progress_color(parse_color(*progress_color));
        }
        if (done_color) {
            category->set_done_color(parse_color(*done_color));
        }
        // The first category of a name wins.
        if (categories_.emplace(name, category).second) {
            db_.save_category(category);
        }
    }

    void event(const std::string&, ScratchMap& map) {
        const Time start = parse_time(map.take("tmp_start"));
        const Time end = parse_time(map.take("tmp_end"));
        std::string text = map.take("tmp_text");
        const auto progress = map.take_optional("tmp_progress");
        const bool fuzzy = parse_bool(map.take_optional("tmp_fuzzy").value_or(""));
        const auto fuzzy_start_text = map.take_optional("tmp_fuzzy_start");
        const auto fuzzy_end_text = map.take_optional("tmp_fuzzy_end");
        const bool fuzzy_start = fuzzy_start_text ? parse_bool(*fuzzy_start_text) : fuzzy;
        const bool fuzzy_end = fuzzy_end_text ? parse_bool(*fuzzy_end_text) : fuzzy;
        const bool locked = parse_bool(map.take_optional("tmp_locked").value_or(""));
        const bool ends_today = parse_bool(map.take_optional("tmp_ends_today").value_or(""));
        const auto category_name = map.take_optional("tmp_category");
        const auto category_names = map.take_list("tmp_categories");
        const auto description = map.take_optional("tmp_description");
        const auto labels = map.take_optional("tmp_labels");
        const auto alert = map.take_optional("tmp_alert");
        const auto hyperlink = map.take_optional("tmp_hyperlink");
        const auto icon = map.take_optional("tmp_icon");
        const auto default_color = map.take_optional("tmp_default_color");
        const bool milestone = parse_bool(map.take_optional("tmp_milestone").value_or(""));

        std::shared_ptr<Category> category;
        if (category_name) {
            category = named_category(*category_name, "Category '%s' not found.");
        }
        std::vector<std::shared_ptr<Category>> extra;
        std::unordered_set<std::string> seen;
        for (const std::string& name : category_names) {
            if (!seen.insert(name).second) {
                continue;
            }
            auto found = named_category(name, "Category '%s' not found.");
            if (!category) {
                category = std::move(found);
            } else {
                extra.push_back(std::move(found));
            }
        }

        std::shared_ptr<Event> item;
        if (!text.empty() && text.front() == '[') {
            auto [number, rest] = split_link(text, ']');
            auto container = db_.new_container(at_period(start, end));
            container->update(start, end, rest, category);
            containers_[number] = container;
            item = container;
        } else if (!text.empty() && text.front() == '(') {
            auto [number, rest] = split_link(text, ')');
            const auto container = containers_.find(number);
            if (container == containers_.end()) {
                fail("Container '%s' not found.", std::to_string(number));
            }
            auto subevent = db_.new_subevent(at_period(start, end));
            subevent->update(start, end, rest, category, false, locked, ends_today, fuzzy_start,
                             fuzzy_end);
            subevent->set_container(container->second);
            item = subevent;
        } else if (milestone) {
            auto milestone_item = db_.new_milestone(at_period(start, start));
            milestone_item->update(start, start, text, nullptr);
            milestone_item->set_category(category);
            item = milestone_item;
        } else {
            if (text.size() > 1 && text[0] == ' ' && (text[1] == '(' || text[1] == '[')) {
                text.erase(0, 1);
            }
            auto event = db_.new_event(at_period(start, end));
            event->update(start, end, text, category, false, locked, ends_today, fuzzy_start,
                          fuzzy_end);
            item = event;
        }
        if (!extra.empty()) {
            item->set_categories(extra);
        }
        const auto text_or_nothing = [](const std::optional<std::string>& value) {
            return value ? EventData(*value) : EventData();
        };
        item->set_data("description", text_or_nothing(description));
        item->set_data("labels", text_or_nothing(labels));
        item->set_data("icon", icon ? EventData(parse_icon(*icon)) : EventData());
        const auto parsed_alert = parse_alert_string(db_.get_time_type(), alert);
        item->set_data("alert", parsed_alert ? EventData(*parsed_alert) : EventData());
        item->set_data("hyperlink", text_or_nothing(hyperlink));
        item->set_data("progress", EventData(progress ? parse_progress(*progress) : 0));
        item->set_data("default_color", parse_color(default_color.value_or("200,200,200")));
        db_.save_event(item);
    }

    void displayed_period(const std::string&, ScratchMap& map) {
        const Time start = parse_time(map.take("tmp_start"));
        const Time end = parse_time(map.take("tmp_end"));
        TimePeriod period(start, end);
        // A period of no length cannot be shown; the view then starts at its default.
        if (period.is_period()) {
            db_.set_displayed_period(std::move(period));
        }
    }

    void listed_category(const std::string& name, ScratchMap&) {
        listed_.push_back(named_category(name, "Category '%s' not found."));
    }

    MemoryDB& db_;
    fs::path path_;
    Tag* root_ = nullptr;
    std::unordered_map<std::string, std::shared_ptr<Category>> categories_;
    std::unordered_map<long long, std::shared_ptr<Container>> containers_;
    std::vector<std::shared_ptr<Category>> listed_;
};

}  // namespace

std::unique_ptr<MemoryDB> import_db_from_chronark_xml(const fs::path& path) {
    auto db = std::make_unique<MemoryDB>();
    db->set_path(path.string());
    db->set_time_type(std::make_unique<GregorianTimeType>());
    try {
        // One outermost transaction for the whole file: each item's save nests in it.
        db->transact("Read file", [&](ValueUpdater&) { Parser(*db, path).parse(); });
        db->clear_transactions();
    } catch (const std::exception& e) {
        std::error_code ignored;
        const fs::path absolute = fs::absolute(path, ignored);
        throw ChronarkIOError(
            fill(tr("Unable to read chronark data from '%s'."), {absolute.string()}) + "\n\n" +
            abbreviate(e.what(), MAX_CAUSE_BYTES));
    }
    return db;
}

}  // namespace chronark
