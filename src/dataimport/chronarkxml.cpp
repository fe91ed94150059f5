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
#include "dataimport/chronarkxmlevents.h"
#include "dataimport/chronarkxmlparts.h"
#include "dataimport/chronarkxmlvalues.h"
#include "db/utils.h"
#include "general/translation.h"
#include "general/xmlparser.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;

// The longest piece of a failure's own text that the message shows.
constexpr std::size_t MAX_CAUSE_BYTES = 1000;
// The element that stands for the events read in parts, between the head and the tail.
constexpr std::string_view SPLIT_POINT = "events_read_in_parts";
constexpr std::size_t MAX_READ_THREADS = 8;
// A thread starts, and parts have their events stored, in well under the time it takes to
// read this much.
constexpr std::size_t BYTES_PER_READ_THREAD = std::size_t{512} << 10;
// Parts small enough that the storing of the first ones overlaps the reading of the rest,
// and that the threads hold few bytes of a large file at once: a part's bytes, with the
// event cut at its end, come from the reading thread's heap rather than from memory
// mapped for them alone, whose mapping and release hold up every reading thread.
constexpr std::size_t PARTS_PER_THREAD = 4;
constexpr std::size_t MAX_PART_BYTES = std::size_t{96} << 10;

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

// A new item's period: the one read, so that no item is made over the clock's now first.
NewItem at_period(const TimePeriod& period) {
    NewItem item;
    item.time_period = period;
    return item;
}

// The leaves of the elements that hold leaves, each kept until its element ends.
struct EraLeaves {
    LeafText name{"tmp_name"}, start{"tmp_start"}, end{"tmp_end"}, color{"tmp_color"},
        ends_today{"tmp_ends_today"};
};

struct CategoryLeaves {
    LeafText name{"tmp_name"}, color{"tmp_color"}, progress_color{"tmp_progress_color"},
        done_color{"tmp_done_color"}, font_color{"tmp_font_color"}, parent{"tmp_parent"};
};

struct PeriodLeaves {
    LeafText start{"tmp_start"}, end{"tmp_end"};
};

bool parse_flag(LeafText& leaf) {
    return parse_bool(leaf.take_optional().value_or(""));
}

// Fills one document from one file. The schema and every value collected on the way belong
// to one read. Plain events go straight into the store as records, within the read's one
// transaction; containers, sub-events and milestones are saved through their items, since
// a sub-event's save runs its container's strategy.
class Parser {
  public:
    // With a split, the head and tail are read here and the events in parts by the readers,
    // stored in the order of the file.
    Parser(MemoryDB& db, ValueUpdater& updater, fs::path path, const EventsSplit* split = nullptr,
           EventPartReaders* readers = nullptr)
        : db_(db), updater_(updater), path_(std::move(path)), split_(split), readers_(readers) {}

    void parse() {
        auto schema =
            make_tag("chronark", SINGLE, {},
                     make_tag("version", SINGLE,
                              [this](const std::string& text, ScratchMap&) { version(text); }));
        root_ = schema.get();
        ScratchMap map;
        if (!split_) {
            chronark::parse(path_, *schema, map);
            return;
        }
        const std::string split_point = "<" + std::string(SPLIT_POINT) + "/>";
        parse_pieces({split_->head, split_point, split_->tail}, *schema, map);
        // Only then did the split lie between the elements of the file.
        if (!parts_stored_) {
            throw std::logic_error("the events were not where the split put them");
        }
    }

  private:
    using Fn = Tag::ParseFn;

    template <class Member>
    Fn on_end(Member member) {
        return [this, member](const std::string&, ScratchMap&) { (this->*member)(); };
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
            if (split_) {
                throw std::logic_error("a file to be copied first is read in one piece");
            }
            copy_to_side_file(path_, "pre100bak");
        }
        append_schema();
    }

    void append_schema() {
        root_->add_child_tag(
            make_tag("timetype", OPTIONAL,
                     [this](const std::string& text, ScratchMap&) { time_type(text); }));
        EraLeaves& e = era_;
        root_->add_child_tag(
            make_tag("eras", OPTIONAL, {},
                     make_tag("era", ANY, on_end(&Parser::era), leaf_tag("name", SINGLE, e.name),
                              leaf_tag("start", SINGLE, e.start), leaf_tag("end", SINGLE, e.end),
                              leaf_tag("color", SINGLE, e.color),
                              leaf_tag("ends_today", OPTIONAL, e.ends_today))));
        CategoryLeaves& c = category_;
        root_->add_child_tag(
            make_tag("categories", SINGLE, {},
                     make_tag("category", ANY, on_end(&Parser::category),
                              leaf_tag("name", SINGLE, c.name), leaf_tag("color", SINGLE, c.color),
                              leaf_tag("progress_color", OPTIONAL, c.progress_color),
                              leaf_tag("done_color", OPTIONAL, c.done_color),
                              leaf_tag("font_color", OPTIONAL, c.font_color),
                              leaf_tag("parent", OPTIONAL, c.parent))));
        auto events = make_tag("events", SINGLE, {});
        if (split_) {
            // Where the events read in parts take their place.
            events->add_child_tag(
                make_tag(std::string(SPLIT_POINT), OPTIONAL,
                         [this](const std::string&, ScratchMap&) { store_event_parts(); }));
        }
        events->add_child_tag(event_tag(event_, on_end(&Parser::event)));
        root_->add_child_tag(std::move(events));
        root_->add_child_tag(make_tag(
            "view", SINGLE, {},
            make_tag("displayed_period", OPTIONAL, on_end(&Parser::displayed_period),
                     leaf_tag("start", SINGLE, period_.start),
                     leaf_tag("end", SINGLE, period_.end)),
            make_tag(
                "hidden_categories", OPTIONAL,
                [this](const std::string&, ScratchMap&) {
                    db_.set_hidden_categories(std::exchange(listed_, {}));
                },
                make_tag("name", ANY,
                         [this](const std::string& name, ScratchMap&) { listed_category(name); })),
            make_tag(
                "collapsed_categories", OPTIONAL,
                [this](const std::string&, ScratchMap&) {
                    db_.set_collapsed_categories(std::exchange(listed_, {}));
                },
                make_tag("name", ANY, [this](const std::string& name, ScratchMap&) {
                    listed_category(name);
                }))));
        root_->add_child_tag(make_tag(
            "now", OPTIONAL,
            [this](const std::string& text, ScratchMap&) { db_.set_saved_now(parse_time(text)); }));
    }

    Time parse_time(std::string_view text) const { return db_.get_time_type().parse_time(text); }

    const std::shared_ptr<Category>& named_category(std::string_view name,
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

    void era() {
        const std::string name(era_.name.take());
        const Time start = parse_time(era_.start.take());
        const Time end = parse_time(era_.end.take());
        const Color color = parse_color(era_.color.take());
        const bool ends_today = parse_flag(era_.ends_today);
        auto era = db_.new_era(at_period(TimePeriod(start, end)));
        era->update(start, end, name, color);
        era->set_ends_today(ends_today);
        db_.save_era(era);
    }

    void category() {
        const std::string name(category_.name.take());
        const Color color = parse_color(category_.color.take());
        const auto progress_color = category_.progress_color.take_optional();
        const auto done_color = category_.done_color.take_optional();
        const auto font_color = category_.font_color.take_optional();
        const std::string_view parent_name = category_.parent.take_optional().value_or("");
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

    EventContext event_context() { return {db_.get_time_type(), categories_, {}}; }

    void event() {
        EventContext context = event_context();
        context.check_container = [this](long long number) { container_of(number); };
        store(read_event(event_, context, std::make_shared<ImmutableEvent>()));
        store_plain_events();
    }

    const std::shared_ptr<Container>& container_of(long long number) const {
        const auto container = containers_.find(number);
        if (container == containers_.end()) {
            fail("Container '%s' not found.", std::to_string(number));
        }
        return container->second;
    }

    // Stores an event read here or on another thread: a plain event's record as it was made,
    // once the plain events read before it are stored, the other kinds through their items,
    // since a sub-event's save runs its container's strategy.
    void store(ReadEvent&& read) {
        if (read.kind == ReadEvent::Kind::plain) {
            plain_events_.push_back(std::move(read.record));
            return;
        }
        store_plain_events();
        const auto item = new_item(read);
        ImmutableEvent& values = *read.record;
        if (!read.extra.empty()) {
            std::vector<std::shared_ptr<Category>> extra;
            extra.reserve(read.extra.size());
            for (const auto* linked : read.extra) {
                extra.push_back(*linked);
            }
            item->set_categories(extra);
        }
        item->set_description(std::move(values.description));
        item->set_labels(std::move(values.labels));
        item->set_icon(std::move(values.icon));
        item->set_alert(std::move(values.alert));
        item->set_hyperlink(std::move(values.hyperlink));
        item->set_progress(values.progress);
        item->set_default_color(values.default_color);
        db_.save_event(item);
    }

    // The item of a container, sub-event or milestone read, with its period, text and
    // primary category; a container is recorded under its number.
    std::shared_ptr<Event> new_item(const ReadEvent& read) {
        const ImmutableEvent& values = *read.record;
        const TimePeriod& period = *values.time_period;
        const Time& start = period.start_time();
        const Time& end = period.end_time();
        const std::string& text = *values.text;
        static const std::shared_ptr<Category> none;
        const std::shared_ptr<Category>& category = read.category ? *read.category : none;
        switch (read.kind) {
            case ReadEvent::Kind::container: {
                auto container = db_.new_container(at_period(period));
                container->update(start, end, text, category);
                containers_[read.number] = container;
                return container;
            }
            case ReadEvent::Kind::subevent: {
                const auto& container = container_of(read.number);
                auto subevent = db_.new_subevent(at_period(period));
                subevent->update(start, end, text, category, false, values.locked,
                                 values.ends_today, values.fuzzy_start, values.fuzzy_end);
                subevent->set_container(container);
                return subevent;
            }
            case ReadEvent::Kind::milestone:
            case ReadEvent::Kind::plain:
                break;
        }
        auto milestone = db_.new_milestone(at_period(period));
        milestone->update(start, start, text, nullptr);
        milestone->set_category(category);
        return milestone;
    }

    // Stores the plain events' records waiting as saving a new event item of the values of
    // each in turn would.
    void store_plain_events() {
        if (plain_events_.empty()) {
            return;
        }
        std::int64_t sort_order = db_.get_max_sort_order();
        saved_.clear();
        for (auto& record : plain_events_) {
            record->sort_order = ++sort_order;
            saved_.emplace_back(std::move(record), db_.next_id());
        }
        plain_events_.clear();
        try {
            updater_.save_events(saved_);
        } catch (const std::exception& error) {
            throw ChronarkIOError(std::string("Saving Event failed: ") + error.what());
        }
    }

    // The events read in parts, stored as if each had just been read here.
    void store_event_parts() {
        EventPartReaders& parts = *readers_;
        const std::size_t body = split_->body_end - split_->body_begin;
        parts.read_parts(split_->body_begin, split_->body_end,
                         std::max(parts.threads() * PARTS_PER_THREAD,
                                  (body + MAX_PART_BYTES - 1) / MAX_PART_BYTES),
                         event_context());
        try {
            for (std::size_t part = 0; part < parts.size(); ++part) {
                for (ReadEvent& read : parts.events(part)) {
                    store(std::move(read));
                }
                store_plain_events();
            }
        } catch (...) {
            // The parts read meanwhile refer to this parser's categories.
            parts.stop_reading_parts();
            throw;
        }
        parts_stored_ = true;
    }

    void displayed_period() {
        const Time start = parse_time(period_.start.take());
        const Time end = parse_time(period_.end.take());
        TimePeriod period(start, end);
        // A period of no length cannot be shown; the view then starts at its default.
        if (period.is_period()) {
            db_.set_displayed_period(std::move(period));
        }
    }

    void listed_category(const std::string& name) {
        listed_.push_back(named_category(name, "Category '%s' not found."));
    }

    MemoryDB& db_;
    ValueUpdater& updater_;
    fs::path path_;
    const EventsSplit* split_;
    EventPartReaders* readers_;
    bool parts_stored_ = false;
    Tag* root_ = nullptr;
    EraLeaves era_;
    CategoryLeaves category_;
    EventLeaves event_;
    PeriodLeaves period_;
    CategoriesByName categories_;
    std::unordered_map<long long, std::shared_ptr<Container>> containers_;
    std::vector<std::shared_ptr<Category>> listed_;
    // Plain events read and not stored yet, and the records of a store.
    std::vector<std::shared_ptr<ImmutableEvent>> plain_events_;
    ImmutableDB::EventsToSave saved_;
};

// A new document of the file's contents, read by the parser given the split, if any.
std::unique_ptr<MemoryDB> read_document(const fs::path& path, const EventsSplit* split = nullptr,
                                        EventPartReaders* readers = nullptr) {
    auto db = std::make_unique<MemoryDB>();
    db->set_path(path.string());
    db->set_time_type(std::make_unique<GregorianTimeType>());
    // One outermost transaction for the whole file: each item's save nests in it.
    db->transact("Read file", [&](ValueUpdater& updater) {
        Parser(*db, updater, path, split, readers).parse();
    });
    db->clear_transactions();
    return db;
}

}  // namespace

ReadPlan default_read_plan() {
    return {std::min<std::size_t>(std::thread::hardware_concurrency(), MAX_READ_THREADS),
            BYTES_PER_READ_THREAD};
}

std::unique_ptr<MemoryDB> import_db_from_chronark_xml(const fs::path& path) {
    return import_db_from_chronark_xml(path, default_read_plan());
}

std::unique_ptr<MemoryDB> import_db_in_parts(const fs::path& path, const ReadPlan& plan) {
    if (plan.threads <= 1) {
        return nullptr;
    }
    try {
        const ReadOnlyFile file(path);
        std::size_t threads = plan.threads;
        if (plan.bytes_per_thread > 0) {
            threads = std::clamp<std::size_t>(file.size() / plan.bytes_per_thread, 1, threads);
        }
        // The threads start while the head and tail are looked for.
        EventPartReaders readers(file, threads);
        const auto split = split_at_events(file);
        if (!split) {
            return nullptr;
        }
        auto db = read_document(path, &*split, &readers);
        // A file that grew meanwhile is left to the reading in one piece.
        return file.ends_at_its_size() ? std::move(db) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<MemoryDB> import_db_from_chronark_xml(const fs::path& path, const ReadPlan& plan) {
    if (auto db = import_db_in_parts(path, plan)) {
        return db;
    }
    try {
        return read_document(path);
    } catch (const std::exception& e) {
        std::error_code ignored;
        const fs::path absolute = fs::absolute(path, ignored);
        throw ChronarkIOError(
            fill(tr("Unable to read chronark data from '%s'."), {absolute.string()}) + "\n\n" +
            abbreviate(e.what(), MAX_CAUSE_BYTES));
    }
}

}  // namespace chronark
