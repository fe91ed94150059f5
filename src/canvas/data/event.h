#pragma once

#include "canvas/data/base.h"
#include "canvas/data/item.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace chronark {

class Category;
class Container;
class TimeType;

// The optional properties that the event editor's property pages edit, in this order.
inline constexpr std::array<std::string_view, 7> DATA_FIELDS = {
    "description", "labels", "icon", "hyperlink", "alert", "progress", "default_color"};

// The value of one data field; std::monostate is nothing.
using EventData = std::variant<std::monostate, std::string, Icon, Alert, std::int64_t, Color>;

// The fields that containers and milestones answer with a constant.
enum class EventField {
    fuzzy,
    fuzzy_start,
    fuzzy_end,
    locked,
    ends_today,
    labels,
    icon,
    hyperlink,
    alert,
    progress,
    default_color,
};

// A period or point event: a mutable wrapper around one immutable event record plus links
// to its category objects and its container. Setting a field replaces the wrapper's record
// by an updated copy; the document sees a change only when the item is saved. Reads of the
// document hand out fresh objects, which callers match by id. Containers, sub-events and
// milestones derive from it.
class Event : public ItemBase, public ChronarkItem {
  public:
    explicit Event(DbToken db = nullptr, std::optional<Id> id = std::nullopt,
                   std::shared_ptr<const ImmutableEvent> record = nullptr);
    // For a read: shows the record its group keeps until the first change gives the object a
    // copy of its own.
    Event(GroupKept<DbToken> db, Id id,
          GroupKept<std::shared_ptr<const ImmutableEvent>> record) noexcept
        : ItemBase(db, id), record_(record.value) {}

    // The wrapper's record as it stands, links not yet turned into ids.
    const ImmutableEvent& record() const { return **record_; }
    const std::shared_ptr<const ImmutableEvent>& record_ptr() const { return *record_; }

    // A copy bound to the target document (its own when none is given), without id and sort
    // order; it keeps the primary category when it stays in the same document.
    virtual std::shared_ptr<Event> duplicate(const DbToken& target = nullptr) const;

    // Stores the item in its document inside the transaction "Save event". "Unknown
    // category" or "Unknown container" (ValueError) for a linked item never saved, before
    // the transaction opens.
    virtual void save();
    virtual void delete_item();
    // A fresh wrapper of the stored event with this id, or nullptr.
    std::shared_ptr<Event> reload() const;

    std::string get_text() const { return record().text.value_or(""); }
    Event& set_text(std::string_view text);
    TimePeriod get_time_period() const override;
    Event& set_time_period(const TimePeriod& period) override;
    Event& set_end_time(const Time& time);

    virtual bool get_fuzzy() const;
    virtual bool get_fuzzy_start() const;
    virtual bool get_fuzzy_end() const;
    virtual bool get_locked() const;
    virtual bool get_ends_today() const;
    // Sets fuzzy, fuzzy start and fuzzy end.
    Event& set_fuzzy(bool fuzzy);
    Event& set_fuzzy_start(bool fuzzy);
    Event& set_fuzzy_end(bool fuzzy);
    Event& set_locked(bool locked);
    // Does nothing while the event is locked.
    Event& set_ends_today(bool ends_today);

    std::optional<std::string> get_description() const;
    Event& set_description(std::optional<std::string> description);
    std::optional<std::string> get_labels() const;
    Event& set_labels(std::optional<std::string> labels);
    std::optional<Icon> get_icon() const;
    Event& set_icon(std::optional<Icon> icon);
    std::optional<std::string> get_hyperlink() const;
    Event& set_hyperlink(std::optional<std::string> hyperlink);
    std::optional<Alert> get_alert() const;
    Event& set_alert(std::optional<Alert> alert);
    std::optional<std::int64_t> get_progress() const;
    Event& set_progress(std::optional<std::int64_t> progress);
    // DEFAULT_COLOR when none is stored.
    Color get_default_color() const;
    Event& set_default_color(std::optional<Color> color);
    virtual std::optional<std::int64_t> get_sort_order() const;
    virtual Event& set_sort_order(std::optional<std::int64_t> sort_order);

    std::shared_ptr<Category> get_category() const;
    // The primary category without a handle: valid as long as whatever keeps this object
    // alive, such as the answer of the read that made it.
    const Category* category_link() const { return category_; }
    Event& set_category(const std::shared_ptr<Category>& category);
    // For a read: links a category object of the item's own group as the primary one.
    void link_own_category(Category* category) { category_ = category; }
    // The extra categories.
    std::vector<std::shared_ptr<Category>> get_categories() const;
    // An empty list changes nothing; otherwise the first element equal to the primary
    // category is dropped (or, without one, the first element becomes it).
    Event& set_categories(const std::vector<std::shared_ptr<Category>>& categories);
    std::shared_ptr<Container> get_container() const;
    // The container without a handle: valid as long as whatever keeps this object alive.
    Container* container_link() const { return container_; }
    // Leaves the old container and joins the new one (whose strategy may move sub-events);
    // TypeError "Expected Subevent object" when this is not a sub-event.
    Event& set_container(const std::shared_ptr<Container>& container);

    std::optional<double> get_horizontal_mouse_position_factor() const {
        return rare_ ? rare_->mouse_factor : std::nullopt;
    }
    void set_horizontal_mouse_position_factor(std::optional<double> factor) {
        rare().mouse_factor = factor;
    }
    bool get_milestone() const { return rare_ && rare_->milestone_flag; }
    void set_milestone(bool milestone) { rare().milestone_flag = milestone; }

    std::optional<std::string> get_category_name() const;
    // The primary category's colour, else the default colour.
    Color get_color() const;
    Color get_border_color() const;
    Color get_done_color() const;
    Color get_progress_color() const;

    Event& update(const Time& start, const Time& end, std::string_view text,
                  const std::shared_ptr<Category>& category,
                  std::optional<bool> fuzzy = std::nullopt,
                  std::optional<bool> locked = std::nullopt,
                  std::optional<bool> ends_today = std::nullopt,
                  std::optional<bool> fuzzy_start = std::nullopt,
                  std::optional<bool> fuzzy_end = std::nullopt);

    // One of DATA_FIELDS; "description" and "labels" answer the default when empty.
    // ValueError "should not happen: <id>" for another id.
    EventData get_data(std::string_view id, EventData fallback = {}) const;
    Event& set_data(std::string_view id, const EventData& value);
    std::vector<std::pair<std::string, EventData>> get_whole_data() const;
    // Every id of DATA_FIELDS; one missing from the list becomes nothing.
    Event& set_whole_data(const std::vector<std::pair<std::string, EventData>>& data);
    bool has_data() const;
    bool has_balloon_data() const;

    // The status-bar text: text (period), then duration and the part up to the cursor.
    std::string get_label(const TimeType& time_type) const;

    virtual bool is_container() const { return false; }
    virtual bool is_subevent() const { return false; }
    virtual bool is_milestone() const { return false; }
    // The class name: "Event", "Container", "Subevent" or "Milestone".
    virtual std::string kind_name() const { return "Event"; }

    // Gives the record the ids of an event's categories: the primary one's and the extra ones'
    // in order. "Unknown category" (ValueError) for a category never saved.
    static void link_category_ids(ImmutableEvent& record, const Category* primary,
                                  std::span<Category* const> extra);

    // The 19 exportable field names, translated once, when first asked for.
    static const std::vector<std::string>& get_exportable_fields();

    // Fixed flags, id, start, end (or this ends today), text, primary category, optional
    // data and default colour. Asymmetric as written: match items by id, not by this.
    virtual bool equals(const Event& other) const;
    friend bool operator==(const Event& a, const Event& b) { return a.equals(b); }

  protected:
    // Whether a field is a real field of this kind (containers and milestones fix some).
    virtual bool is_fixed(EventField) const { return false; }
    // Copies the record, lets the change edit it and keeps the copy as the object's own. An
    // own record that nothing else holds (every record an item holds is made writable)
    // changes in place: nobody can see the difference.
    template <typename Change>
    void change_record(Change&& change) {
        std::shared_ptr<const ImmutableEvent>& own = rare().own_record;
        if (record_ == &own && own.use_count() == 1) {
            change(const_cast<ImmutableEvent&>(*own));
            return;
        }
        auto copy = std::make_shared<ImmutableEvent>(**record_);
        change(*copy);
        own = std::move(copy);
        record_ = &own;
    }
    // The record with the primary and extra categories turned into their ids; "Unknown
    // category" (ValueError) for a category never saved.
    ImmutableEvent linked_record() const;
    // Turns the category and container links into ids and gives the event the next sort
    // order when it has none, all before anything is stored ("Unknown category" or
    // "Unknown container" for a link never saved); then stores the record within the
    // transaction "Save event".
    void save_as_event();
    // Whether the document holds this very record under the item's id, with the same
    // category and container links: saving it again would change nothing.
    bool stored_as_is() const;
    // The link only, without the container's strategy.
    void link_container(Container* container);
    // Fills a duplicate made by a derived class.
    void copy_links_into(Event& copy) const;

  private:
    // What most objects a read hands out never need, made when first needed.
    struct Rare {
        std::shared_ptr<const ImmutableEvent> own_record;
        std::vector<Category*> extra_categories;
        std::optional<double> mouse_factor;
        bool milestone_flag = false;
    };
    Rare& rare();
    // Makes the record the object's own.
    void keep_record(std::shared_ptr<const ImmutableEvent> record);
    const std::vector<Category*>& extra_categories() const;

    // Never null: the object's own record, or one its group keeps.
    const std::shared_ptr<const ImmutableEvent>* record_;
    Category* category_ = nullptr;
    Container* container_ = nullptr;
    std::unique_ptr<Rare> rare_;
};

}  // namespace chronark
