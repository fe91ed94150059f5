/*
 * Edits one event in memory and writes it to the document on save. Setters go through
 * change_record, which gives the object a record of its own at the first change, while getters
 * filter that record through is_fixed, so a kind that fixes a field never shows what is stored
 * there. Categories and the container are held as plain pointers to objects joined to the event
 * through ItemArena, and they become ids in the record only during saving. Seldom needed state,
 * including the object's own record, lives in a Rare block made on demand.
 */
#include "canvas/data/event.h"

#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/textutils.h"
#include "canvas/drawing/drawers/drawers.h"
#include "canvas/drawing/utils.h"
#include "general/translation.h"

#include <algorithm>

namespace chronark {

namespace {

// Two missing categories count as the same, one missing category does not match a present one, and
// distinct objects are compared by value.
bool same_category(const Category* a, const Category* b) {
    return a == b || (a != nullptr && b != nullptr && *a == *b);
}

// The reference points into the given variant and lives no longer than it. An empty value is a
// wrong kind here too; optional_data filters it out first.
template <typename T>
const T& data_as(const EventData& value) {
    if (const T* typed = std::get_if<T>(&value)) {
        return *typed;
    }
    throw TypeError("Wrong kind of value for event data");
}

// Nothing becomes an empty optional, which makes the setter clear the field; a value of another
// kind still throws.
template <typename T>
std::optional<T> optional_data(const EventData& value) {
    if (std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
    }
    return data_as<T>(value);
}

template <typename T>
EventData to_data(const std::optional<T>& value) {
    return value ? EventData(*value) : EventData();
}

}  // namespace

Event::Event(DbToken db, std::optional<Id> id, std::shared_ptr<const ImmutableEvent> record)
    : ItemBase(std::move(db), id) {
    // The fallback record is made non-const because change_record may later cast away const and
    // edit it in place.
    keep_record(record ? std::move(record) : std::make_shared<ImmutableEvent>());
}

Event::Rare& Event::rare() {
    if (!rare_) {
        rare_ = std::make_unique<Rare>();
        // Runs once per object, since the block is never released while the object lives.
        ItemArena::came_to_own(*this);
    }
    return *rare_;
}

// The record pointer aims at a member of the heap-allocated block, whose address stays put, so
// replacing the record later needs no new aim.
void Event::keep_record(std::shared_ptr<const ImmutableEvent> record) {
    Rare& own = rare();
    own.own_record = std::move(record);
    record_ = &own.own_record;
}

// Answers a shared empty list when there is no Rare block, so that merely reading never creates
// one.
const std::vector<Category*>& Event::extra_categories() const {
    static const std::vector<Category*> none;
    return rare_ ? rare_->extra_categories : none;
}

// The copy starts out sharing this event's record. Resetting its sort order in copy_links_into
// then finds a second holder and makes a separate record, so this event keeps its own order.
std::shared_ptr<Event> Event::duplicate(const DbToken& target) const {
    auto copy = ItemArena::make<Event>(target ? target : db_token(), std::nullopt, *record_);
    copy_links_into(*copy);
    return copy;
}

// Extra categories and the container are not carried over. Ids of theirs still in the copied
// record do no harm, since saving rewrites them from the links. Without a sort order, the copy
// gets the next free one when saved.
void Event::copy_links_into(Event& copy) const {
    if (copy.db_token() == db_token() && category_ != nullptr) {
        // Joined before the plain pointer is stored, because that pointer does not keep the
        // category alive by itself.
        ItemArena::join(copy, *category_);
        copy.category_ = category_;
    }
    copy.change_record([](ImmutableEvent& record) { record.sort_order.reset(); });
}

// Overwrites both the primary id and the extra ids, also when there are none, so no id of a former
// link survives. A throw may leave the record half changed, so pass a copy, as linked_record does.
void Event::link_category_ids(ImmutableEvent& record, const Category* primary,
                              std::span<Category* const> extra) {
    if (primary != nullptr) {
        if (!primary->has_id()) {
            throw ValueError("Unknown category");
        }
        record.category_id = primary->get_id();
    } else {
        record.category_id.reset();
    }
    // Used as an ordered set: the keys are the ids and the values carry nothing.
    CategoryIds ids;
    for (const Category* category : extra) {
        if (!category->has_id()) {
            throw ValueError("Unknown category");
        }
        ids = std::move(ids).update(*category->get_id(), std::monostate{});
    }
    record.category_ids = std::move(ids);
}

// Works on a copy, so an unsaved category makes it throw with the event's record untouched.
ImmutableEvent Event::linked_record() const {
    ImmutableEvent record = this->record();
    link_category_ids(record, category_, extra_categories());
    return record;
}

// The checks that can reject a link run on a local record, so a rejected save leaves the object as
// it was. The finished record becomes the object's own before the transaction, because the lambda
// stores whatever record_ points to.
void Event::save_as_event() {
    MemoryDB& document = checked_db();
    ImmutableEvent record = linked_record();
    if (container_ != nullptr) {
        if (!container_->has_id()) {
            throw ValueError("Unknown container");
        }
        record.container_id = container_->get_id();
    } else {
        record.container_id.reset();
    }
    // An order already present is kept, so saving again does not move the event. With a highest
    // order of 7 in the document, a new event gets 8.
    if (!record.sort_order) {
        record.sort_order = document.get_max_sort_order() + 1;
    }
    keep_record(std::make_shared<ImmutableEvent>(std::move(record)));
    document.transact("Save event",
                      [&](ValueUpdater& updater) { updater.save_event(*record_, ensure_id()); });
}

bool Event::stored_as_is() const {
    const MemoryDB* document = db();
    if (document == nullptr || !get_id()) {
        return false;
    }
    const auto* stored = document->value().events().find(*get_id());
    // Compares the record pointers, not their contents, so an equal but separately made record
    // counts as changed.
    if (stored == nullptr || *stored != *record_) {
        return false;
    }
    const ImmutableEvent& record = this->record();
    const std::vector<Category*>& extra_categories = this->extra_categories();
    // A missing link answers the same as a record without that id, so the two can be compared
    // directly.
    const auto id_of = [](const ItemBase* item) {
        return item != nullptr ? item->get_id() : std::nullopt;
    };
    // An unsaved category also has no id and would pass for a missing one, hence the separate
    // has_id test. The equal sizes checked here are what keeps the iterator below within the list.
    if (id_of(category_) != record.category_id || (category_ != nullptr && !category_->has_id()) ||
        id_of(container_) != record.container_id ||
        extra_categories.size() != record.category_ids.size()) {
        return false;
    }
    auto extra = extra_categories.begin();
    // Compared position by position, so the same extra categories in another order count as a
    // change.
    for (const auto& [id, nothing] : record.category_ids) {
        if ((*extra++)->get_id() != id) {
            return false;
        }
    }
    return true;
}

void Event::save() {
    save_as_event();
}

void Event::delete_item() {
    checked_db().transact("Delete event",
                          [&](ValueUpdater& updater) { updater.delete_event(get_id()); });
    // Cleared only once the transaction has returned; from then on reload answers nullptr and
    // stored_as_is false.
    set_id(std::nullopt);
}

// Shows the stored state, without unsaved edits of this object. An event without id returns before
// the document is asked for, so it needs none.
std::shared_ptr<Event> Event::reload() const {
    const auto id = get_id();
    return id ? checked_db().find_event_with_id(*id) : nullptr;
}

// Blank text is stored as an empty string rather than as no text; get_text answers the same for
// both.
Event& Event::set_text(std::string_view text) {
    change_record([&](ImmutableEvent& record) { record.text = std::string(strip_blanks(text)); });
    return *this;
}

TimePeriod Event::get_time_period() const {
    return stored_period(record().time_period);
}

Event& Event::set_time_period(const TimePeriod& period) {
    change_record([&](ImmutableEvent& record) { record.time_period = period; });
    return *this;
}

// Goes through the virtual getter and setter, so a derived class that overrides either one also
// governs this change.
Event& Event::set_end_time(const Time& time) {
    return set_time_period(get_time_period().set_end_time(time));
}

// A fixed flag reads as false whatever the record holds; the four getters below follow the same
// rule.
bool Event::get_fuzzy() const {
    return !is_fixed(EventField::fuzzy) && record().fuzzy;
}
bool Event::get_fuzzy_start() const {
    return !is_fixed(EventField::fuzzy_start) && record().fuzzy_start;
}
bool Event::get_fuzzy_end() const {
    return !is_fixed(EventField::fuzzy_end) && record().fuzzy_end;
}
bool Event::get_locked() const {
    return !is_fixed(EventField::locked) && record().locked;
}
bool Event::get_ends_today() const {
    return !is_fixed(EventField::ends_today) && record().ends_today;
}

// Only the fuzzy field itself is tested, yet all three flags are written. A fixed start or end
// flag still reads false, since its getter tests it again. Call this before the start and end
// setters, or it overwrites them.
Event& Event::set_fuzzy(bool fuzzy) {
    if (!is_fixed(EventField::fuzzy)) {
        change_record([&](ImmutableEvent& record) {
            record.fuzzy = record.fuzzy_start = record.fuzzy_end = fuzzy;
        });
    }
    return *this;
}

Event& Event::set_fuzzy_start(bool fuzzy) {
    if (!is_fixed(EventField::fuzzy_start)) {
        change_record([&](ImmutableEvent& record) { record.fuzzy_start = fuzzy; });
    }
    return *this;
}

Event& Event::set_fuzzy_end(bool fuzzy) {
    if (!is_fixed(EventField::fuzzy_end)) {
        change_record([&](ImmutableEvent& record) { record.fuzzy_end = fuzzy; });
    }
    return *this;
}

// A setter of a fixed field does nothing and reports nothing, here and in the setters below; it
// still returns the event so that calls can be chained.
Event& Event::set_locked(bool locked) {
    if (!is_fixed(EventField::locked)) {
        change_record([&](ImmutableEvent& record) { record.locked = locked; });
    }
    return *this;
}

// The lock is read through the virtual getter. To change this flag on a locked event, unlock it
// first.
Event& Event::set_ends_today(bool ends_today) {
    if (!is_fixed(EventField::ends_today) && !get_locked()) {
        change_record([&](ImmutableEvent& record) { record.ends_today = ends_today; });
    }
    return *this;
}

std::optional<std::string> Event::get_description() const {
    return record().description;
}

// Has no fixed-field test, because EventField has no entry for the description: every kind of
// event can carry one.
Event& Event::set_description(std::optional<std::string> description) {
    change_record([&](ImmutableEvent& record) { record.description = std::move(description); });
    return *this;
}

// A fixed optional field reads as absent, which callers cannot tell from one never set; icon,
// hyperlink, alert and progress work alike.
std::optional<std::string> Event::get_labels() const {
    return is_fixed(EventField::labels) ? std::nullopt : record().labels;
}

Event& Event::set_labels(std::optional<std::string> labels) {
    if (!is_fixed(EventField::labels)) {
        change_record([&](ImmutableEvent& record) { record.labels = std::move(labels); });
    }
    return *this;
}

std::optional<Icon> Event::get_icon() const {
    return is_fixed(EventField::icon) ? std::nullopt : record().icon;
}

Event& Event::set_icon(std::optional<Icon> icon) {
    if (!is_fixed(EventField::icon)) {
        change_record([&](ImmutableEvent& record) { record.icon = std::move(icon); });
    }
    return *this;
}

std::optional<std::string> Event::get_hyperlink() const {
    return is_fixed(EventField::hyperlink) ? std::nullopt : record().hyperlink;
}

Event& Event::set_hyperlink(std::optional<std::string> hyperlink) {
    if (!is_fixed(EventField::hyperlink)) {
        change_record([&](ImmutableEvent& record) { record.hyperlink = std::move(hyperlink); });
    }
    return *this;
}

std::optional<Alert> Event::get_alert() const {
    return is_fixed(EventField::alert) ? std::nullopt : record().alert;
}

Event& Event::set_alert(std::optional<Alert> alert) {
    if (!is_fixed(EventField::alert)) {
        change_record([&](ImmutableEvent& record) { record.alert = std::move(alert); });
    }
    return *this;
}

std::optional<std::int64_t> Event::get_progress() const {
    return is_fixed(EventField::progress) ? std::nullopt : record().progress;
}

// Stored as given, without a range check. Exactly 100 is what get_progress_color takes for done.
Event& Event::set_progress(std::optional<std::int64_t> progress) {
    if (!is_fixed(EventField::progress)) {
        change_record([&](ImmutableEvent& record) { record.progress = progress; });
    }
    return *this;
}

// Hides whether a colour is stored, so get_data reads the record instead.
Color Event::get_default_color() const {
    if (is_fixed(EventField::default_color)) {
        return DEFAULT_COLOR;
    }
    return record().default_color.value_or(DEFAULT_COLOR);
}

Event& Event::set_default_color(std::optional<Color> color) {
    if (!is_fixed(EventField::default_color)) {
        change_record([&](ImmutableEvent& record) { record.default_color = color; });
    }
    return *this;
}

std::optional<std::int64_t> Event::get_sort_order() const {
    return record().sort_order;
}

Event& Event::set_sort_order(std::optional<std::int64_t> sort_order) {
    change_record([&](ImmutableEvent& record) { record.sort_order = sort_order; });
    return *this;
}

std::shared_ptr<Category> Event::get_category() const {
    return ItemArena::handle(category_);
}

// A null category clears the primary link. The extra categories stay as they are, even if one
// equals the new primary.
Event& Event::set_category(const std::shared_ptr<Category>& category) {
    if (category) {
        ItemArena::join(*this, *category);
    }
    category_ = category.get();
    return *this;
}

std::vector<std::shared_ptr<Category>> Event::get_categories() const {
    std::vector<std::shared_ptr<Category>> result;
    for (Category* category : extra_categories()) {
        result.push_back(ItemArena::handle(category));
    }
    return result;
}

// Replaces the former extra categories; the elements must not be null. With primary A, the list A,
// B, C leaves B and C as extras, and B, C leaves A primary with both as extras. Without a primary,
// B, C makes B primary and C the only extra.
Event& Event::set_categories(const std::vector<std::shared_ptr<Category>>& categories) {
    if (categories.empty()) {
        return *this;
    }
    std::vector<Category*> rest;
    for (const auto& category : categories) {
        ItemArena::join(*this, *category);
        rest.push_back(category.get());
    }
    if (category_ != nullptr) {
        const auto primary = std::find_if(rest.begin(), rest.end(), [&](const Category* c) {
            return same_category(c, category_);
        });
        if (primary != rest.end()) {
            rest.erase(primary);
        }
    } else {
        // The list is known not to be empty here, so there is a first element to take.
        category_ = rest.front();
        rest.erase(rest.begin());
    }
    rare().extra_categories = std::move(rest);
    return *this;
}

std::shared_ptr<Container> Event::get_container() const {
    return ItemArena::handle(container_);
}

// The join comes first because the link is a plain pointer that owns nothing.
void Event::link_container(Container* container) {
    if (container != nullptr) {
        ItemArena::join(*this, *container);
    }
    container_ = container;
}

// The old container lets go while the event still points to it, and the new one registers an event
// that already points to it. Null only leaves the old container. Passing the current container
// again unregisters and registers the event anew.
Event& Event::set_container(const std::shared_ptr<Container>& container) {
    if (container_ != nullptr) {
        container_->unregister_subevent(*this);
    }
    link_container(container.get());
    if (container) {
        container->register_subevent(*this);
    }
    return *this;
}

std::optional<std::string> Event::get_category_name() const {
    if (category_ == nullptr) {
        return std::nullopt;
    }
    return category_->get_name();
}

Color Event::get_color() const {
    return category_ != nullptr ? category_->get_color() : get_default_color();
}

Color Event::get_border_color() const {
    return darken_color(get_color());
}

// Without a category this starts from DEFAULT_COLOR, not from the event's own default colour. The
// leading scope marks are needed because the member function of the same name hides the free one.
Color Event::get_done_color() const {
    return category_ != nullptr ? category_->get_done_color()
                                : ::chronark::get_progress_color(DEFAULT_COLOR);
}

Color Event::get_progress_color() const {
    if (category_ == nullptr) {
        return ::chronark::get_progress_color(DEFAULT_COLOR);
    }
    // Absent progress compares unequal to 100, so both 99 and no progress give the progress
    // colour.
    return get_progress() == 100 ? category_->get_done_color() : category_->get_progress_color();
}

// Optional arguments left out keep their flags, but a null category removes the primary one. The
// lock does not hold back period, text or category. The general fuzzy flag goes first so that the
// specific ones can refine it: fuzzy true with fuzzy_end false leaves only the end sharp.
Event& Event::update(const Time& start, const Time& end, std::string_view text,
                     const std::shared_ptr<Category>& category, std::optional<bool> fuzzy,
                     std::optional<bool> locked, std::optional<bool> ends_today,
                     std::optional<bool> fuzzy_start, std::optional<bool> fuzzy_end) {
    const bool was_locked = get_locked();
    set_time_period(TimePeriod(start, end));
    set_text(text);
    set_category(category);
    // Judged by the lock as it was on entry: unlocking in the same call does not let this flag
    // through.
    if (ends_today && !was_locked) {
        set_ends_today(*ends_today);
    }
    if (fuzzy) {
        set_fuzzy(*fuzzy);
    }
    if (fuzzy_start) {
        set_fuzzy_start(*fuzzy_start);
    }
    if (fuzzy_end) {
        set_fuzzy_end(*fuzzy_end);
    }
    // Comes last, since set_ends_today refuses a locked event: setting both flags on an unlocked
    // event would otherwise lose ends_today.
    if (locked) {
        set_locked(*locked);
    }
    return *this;
}

// The fallback serves only description and labels, where empty text counts as missing. Other
// absent fields answer an empty value and ignore it.
EventData Event::get_data(std::string_view id, EventData fallback) const {
    if (id == "description" || id == "labels") {
        const auto text = id == "description" ? get_description() : get_labels();
        return text && !text->empty() ? EventData(*text) : std::move(fallback);
    }
    if (id == "icon") {
        return to_data(get_icon());
    }
    if (id == "hyperlink") {
        return to_data(get_hyperlink());
    }
    if (id == "alert") {
        return to_data(get_alert());
    }
    if (id == "progress") {
        return to_data(get_progress());
    }
    if (id == "default_color") {
        // Read from the record, because get_default_color would answer DEFAULT_COLOR even when no
        // colour is stored.
        return is_fixed(EventField::default_color) ? EventData() : to_data(record().default_color);
    }
    throw ValueError("should not happen: " + std::string(id));
}

// An empty value clears the field. The value is converted before the setter runs, so a wrong kind
// throws even for a fixed field and changes nothing.
Event& Event::set_data(std::string_view id, const EventData& value) {
    if (id == "description") {
        set_description(optional_data<std::string>(value));
    } else if (id == "labels") {
        set_labels(optional_data<std::string>(value));
    } else if (id == "icon") {
        set_icon(optional_data<Icon>(value));
    } else if (id == "hyperlink") {
        set_hyperlink(optional_data<std::string>(value));
    } else if (id == "alert") {
        set_alert(optional_data<Alert>(value));
    } else if (id == "progress") {
        set_progress(optional_data<std::int64_t>(value));
    } else if (id == "default_color") {
        set_default_color(optional_data<Color>(value));
    } else {
        throw ValueError("should not happen");
    }
    return *this;
}

// Absent fields get an entry with an empty value, so passing the result to set_whole_data also
// clears them in the target.
std::vector<std::pair<std::string, EventData>> Event::get_whole_data() const {
    std::vector<std::pair<std::string, EventData>> result;
    for (const auto id : DATA_FIELDS) {
        result.emplace_back(std::string(id), get_data(id));
    }
    return result;
}

// Walks the known fields, not the list: unknown ids are ignored and the first of several equal ids
// counts. Fields are set one by one, so a throw at a wrong kind leaves the earlier ones changed.
Event& Event::set_whole_data(const std::vector<std::pair<std::string, EventData>>& data) {
    for (const auto id : DATA_FIELDS) {
        const auto entry = std::find_if(data.begin(), data.end(),
                                        [&](const auto& pair) { return pair.first == id; });
        set_data(id, entry != data.end() ? entry->second : EventData());
    }
    return *this;
}

bool Event::has_data() const {
    // What get_data answers for each of DATA_FIELDS, read off the record without copies.
    const ImmutableEvent& stored = record();
    // Presence alone counts here, so a progress of 0 or an empty hyperlink is data; only
    // description and labels must be non-empty.
    const auto shown = [this](EventField field, const auto& value) {
        return value.has_value() && !is_fixed(field);
    };
    const auto non_empty = [](const auto& text) { return text && !text->empty(); };
    return non_empty(stored.description) ||
           (non_empty(stored.labels) && !is_fixed(EventField::labels)) ||
           shown(EventField::icon, stored.icon) || shown(EventField::hyperlink, stored.hyperlink) ||
           shown(EventField::alert, stored.alert) || shown(EventField::progress, stored.progress) ||
           shown(EventField::default_color, stored.default_color);
}

bool Event::has_balloon_data() const {
    const auto description = get_description();
    return (description && !description->empty()) || get_icon().has_value();
}

// An event without duration gets just its text and period, even when a cursor factor is set.
// Otherwise the cursor part shows the duration times the factor, so 0.5 gives half of it.
std::string Event::get_label(const TimeType& time_type) const {
    const TimePeriod period = get_time_period();
    std::string label = get_text() + " (" + time_type.format_period(period) + ")";
    std::string duration = time_type.format_delta(period.delta());
    if (duration == "0") {
        duration.clear();
    }
    if (duration.empty()) {
        return label;
    }
    label += "  " + fill(tr("Duration: %s"), {duration}) + "  ";
    if (const auto factor = get_horizontal_mouse_position_factor()) {
        label +=
            fill(tr("(To Cursor: %s)"), {time_type.format_delta(period.delta() * Number(*factor))});
    }
    return label;
}

const std::vector<std::string>& Event::get_exportable_fields() {
    // Built at the first call and then kept, so a later change of language does not reach the
    // names.
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> names;
        for (const char* name :
             {tr_noop("Text"), tr_noop("Description"), tr_noop("Labels"), tr_noop("Start"),
              tr_noop("End"), tr_noop("Category"), tr_noop("Fuzzy Start"), tr_noop("Fuzzy End"),
              tr_noop("Locked"), tr_noop("Ends Today"), tr_noop("Hyperlink"), tr_noop("Progress"),
              tr_noop("Progress Color"), tr_noop("Done Color"), tr_noop("Alert"),
              tr_noop("Is Container"), tr_noop("Is Subevent"), tr_noop("Category Name"),
              tr_noop("Container Name")}) {
            names.push_back(tr(name));
        }
        return names;
    }();
    return fields;
}

// Compares what the getters answer, so a fixed field counts with its constant and not with the
// stored value. The ends-today flags are already known to be equal when the ends are compared, so
// two events that both end today match whatever their end times. Extra categories, container and
// sort order are left out.
bool Event::equals(const Event& other) const {
    return get_fuzzy() == other.get_fuzzy() && get_fuzzy_start() == other.get_fuzzy_start() &&
           get_fuzzy_end() == other.get_fuzzy_end() && get_locked() == other.get_locked() &&
           get_ends_today() == other.get_ends_today() && get_id() == other.get_id() &&
           get_start_time() == other.get_start_time() &&
           (get_end_time() == other.get_end_time() || get_ends_today()) &&
           get_text() == other.get_text() && same_category(category_, other.category_) &&
           get_description() == other.get_description() && get_labels() == other.get_labels() &&
           get_hyperlink() == other.get_hyperlink() && get_progress() == other.get_progress() &&
           get_alert() == other.get_alert() && get_icon() == other.get_icon() &&
           get_default_color() == other.get_default_color();
}

}  // namespace chronark
