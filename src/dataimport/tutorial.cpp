/*
 * Fills an in-memory document with sample content whose positions are whole units counted from a
 * start that the calendar variant picks. One script of calls can therefore serve both the
 * Gregorian and the numeric tutorial: at() turns a unit count into a time by adding the variant's
 * get_delta to start_. The order of calls matters, because events and subevents go into the
 * category added last and containers into the one added before it. The builder owns the document
 * until get_db moves it out, and no further add call may follow that.
 */
#include "dataimport/tutorial.h"

#include "calendar/gregorian/gregoriandatetime.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "general/translation.h"

namespace chronark {

namespace {

constexpr Color ERA_COLOR{250, 250, 230};
constexpr Color EVENT_COLOR{200, 200, 200};
constexpr Color BLACK{0, 0, 0};

// The script places things from unit 1 to unit 29, so they fall inside this span, which is also
// the period first displayed. A larger position in the script needs a larger value here.
constexpr int TUTORIAL_UNITS = 30;

// The project's home pages and the demonstration of containers.
constexpr std::string_view HOME_PAGES =
    "https://chronark.example.org/;https://chronark.example.org/documentation/";
constexpr std::string_view CONTAINER_VIDEO = "https://chronark.example.org/videos/containers";

}  // namespace

TutorialChronarkCreator::TutorialChronarkCreator() : db_(std::make_unique<MemoryDB>()) {}

TutorialChronarkCreator::~TutorialChronarkCreator() = default;

// Has to run from the variant's constructor: while the base constructor is running, the virtual
// calls below would not reach the variant's overrides. The add operations rely on it, since they
// read start_.
void TutorialChronarkCreator::init() {
    db_->set_time_type(get_time_type());
    const auto [start, end] = get_start_end();
    start_ = start;
    end_ = end;
    db_->set_displayed_period(TimePeriod(start, end));
}

Time TutorialChronarkCreator::at(int units) const {
    // Dereferences start_ unchecked, so init() must have run. In the Gregorian variant at(0) is
    // the first of the month and at(4) is the fifth.
    return *start_ + get_delta(units);
}

TimePeriod TutorialChronarkCreator::period(int from, std::optional<int> to) const {
    // Without `to` both ends are the same time, which gives a point: period(5, nullopt) runs from
    // at(5) to at(5).
    return TimePeriod(at(from), at(to.value_or(from)));
}

void TutorialChronarkCreator::add_category(const std::string& name, const Color& color,
                                           const Color& font_color, bool make_last_added_parent) {
    auto category = db_->new_category();
    // The parent is read before the two remembered categories shift below, so it is the category
    // of the preceding call, or null on the first call even with the flag set.
    category->update(name, color, font_color, make_last_added_parent ? last_category_ : nullptr);
    db_->save_category(category);
    // The old last category must move to previous_category_ before it is overwritten. After
    // Welcome, Intro and Features have been added, last_category_ is Features and
    // previous_category_ is Intro; after the first call alone, previous_category_ is null.
    previous_category_ = std::move(last_category_);
    last_category_ = std::move(category);
}

void TutorialChronarkCreator::add_milestone(int at_units, const std::string& description,
                                            const std::string& label) {
    // A milestone is a point and gets no category, so it can be added before the first
    // add_category. The short label becomes its text, while the longer wording goes into the
    // description.
    auto milestone = db_->new_milestone({.time_period = period(at_units, std::nullopt)});
    milestone->set_text(label);
    milestone->set_description(description);
    db_->save_event(milestone);
}

void TutorialChronarkCreator::add_era(int from, int to, const std::string& name) {
    auto era = db_->new_era({.time_period = period(from, to), .text = name});
    era->set_color(ERA_COLOR);
    db_->save_era(era);
}

std::shared_ptr<Event> TutorialChronarkCreator::add_event(const std::string& text,
                                                          const std::string& description, int from,
                                                          std::optional<int> to,
                                                          std::optional<std::string> hyperlink) {
    // Takes whatever category is current at the time of the call; before the first add_category
    // that is null.
    auto event =
        db_->new_event({.time_period = period(from, to), .text = text, .category = last_category_});
    // An empty description is left unset instead of being stored as an empty text.
    if (!description.empty()) {
        event->set_description(description);
    }
    if (hyperlink) {
        event->set_hyperlink(std::move(hyperlink));
    }
    event->set_default_color(EVENT_COLOR);
    // Saving comes after the setters, so the event already carries its description, hyperlink and
    // colour when the document receives it.
    db_->save_event(event);
    return event;
}

std::shared_ptr<Container> TutorialChronarkCreator::add_container(const std::string& text,
                                                                  const std::string&, int from,
                                                                  std::optional<int> to) {
    // Uses previous_category_, unlike add_event and add_subevent. At least two categories must
    // have been added for it to be non-null.
    auto container = db_->new_container(
        {.time_period = period(from, to), .text = text, .category = previous_category_});
    // The container is saved before it is returned, so it is already in the document when the
    // caller passes it to add_subevent.
    db_->save_event(container);
    return container;
}

void TutorialChronarkCreator::add_subevent(const std::shared_ptr<Container>& container,
                                           const std::string& text, const std::string& description,
                                           int from, std::optional<int> to,
                                           std::optional<std::string> hyperlink) {
    auto subevent = db_->new_subevent({.time_period = period(from, to),
                                       .text = text,
                                       .category = last_category_,
                                       .container = container});
    if (!description.empty()) {
        subevent->set_description(description);
    }
    if (hyperlink) {
        subevent->set_hyperlink(std::move(hyperlink));
    }
    db_->save_event(subevent);
}

std::unique_ptr<MemoryDB> TutorialChronarkCreator::get_db() {
    // Drops the transactions recorded while the script ran, so the user's history does not begin
    // with the tutorial's own additions. It has to precede the move, which leaves db_ null.
    db_->clear_transactions();
    return std::move(db_);
}

std::unique_ptr<TimeType> GregorianTutorialChronarkCreator::get_time_type() const {
    return std::make_unique<GregorianTimeType>();
}

std::pair<Time, Time> GregorianTutorialChronarkCreator::get_start_end() const {
    // Keeps only year and month of the current time. On 17 May the period runs from 1 May to 31
    // May; in a February of 28 days it reaches 3 March, since the length is 30 days and not one
    // month.
    const auto now = GregorianDateTime::from_time(GregorianTimeType().now());
    const Time start = GregorianDateTime::from_ymd(now.year(), now.month(), 1).to_time();
    return {start, start + get_delta(TUTORIAL_UNITS)};
}

Delta GregorianTutorialChronarkCreator::get_delta(int units) const {
    return GregorianDelta::from_days(BigInt(units));
}

std::unique_ptr<TimeType> NumericTutorialChronarkCreator::get_time_type() const {
    return std::make_unique<NumTimeType>();
}

std::pair<Time, Time> NumericTutorialChronarkCreator::get_start_end() const {
    const Time start = NumTimeType().now();
    // Calls get_delta directly instead of at(), because init() stores start_ only after this
    // function has returned.
    return {start, start + get_delta(TUTORIAL_UNITS)};
}

Delta NumericTutorialChronarkCreator::get_delta(int units) const {
    return NumDelta(Number(units));
}

// Expects a freshly built creator, whose constructor has already run init(), and leaves it without
// a document. It cannot be passed in a second time.
std::unique_ptr<MemoryDB> create_in_memory_tutorial_db(TutorialChronarkCreator& creator) {
    creator.add_milestone(1, tr("Start"), tr("<"));
    creator.add_milestone(29, tr("End"), tr(">"));
    creator.add_era(20, 28, tr("Example era"));

    creator.add_category(tr("Welcome"), {255, 80, 80}, BLACK);
    creator.add_event(tr("Welcome to Chronark"), "", 4);

    creator.add_category(tr("Intro"), {250, 250, 20}, BLACK);
    // Both home pages travel in a single string, separated by a semicolon. The explicit
    // std::string is needed because a string_view does not convert to one implicitly.
    creator.add_event(tr("This event has hyperlinks"),
                      tr("Right-click for context menu where the hyperlinks can be accessed."), 11,
                      19, std::string(HOME_PAGES));
    creator.add_event(tr("Hover me!"),
                      tr("Hovering events with a triangle shows the event description."), 5);

    // Adding this category makes Intro the previous one. The container below therefore lands in
    // Intro, while its subevents and the plain events that follow land in Features.
    creator.add_category(tr("Features"), {100, 100, 250}, {250, 250, 20});
    creator.add_event(tr("Scroll"),
                      tr("Left click somewhere on the chronark and start dragging.\n\nYou can "
                         "also use the mouse wheel or Shift + mouse wheel.\n\nYou can also "
                         "middle click with the mouse to center around that point."),
                      5, 10);
    const auto container = creator.add_container(tr("Container"), "?", 5, 10);
    creator.add_subevent(container, tr("Resize me"),
                         tr("Container Subevent 1\nClick on the event to get the resize handles"),
                         5, 10);
    creator.add_subevent(
        container, tr("Drag me"),
        tr("Container Subevent 2\n\nClick on the event to get the drag handle and drag "
           "it.\n\nTo drag the whole container, click on it and find the drag point at the "
           "center of the container by moving the mouse and drag it."),
        12, 18);
    creator.add_subevent(
        container, tr("View Container demo video"),
        tr("Container Subevent 3\n\nSelect hyperlink to show demo video.\n\nRight-click in "
           "the event and select 'Goto URL' in the popup menu and select the first (and "
           "only) link"),
        19, 24, std::string(CONTAINER_VIDEO));
    creator.add_event(tr("Zoom"),
                      tr("Hold down Ctrl while scrolling the mouse wheel.\n\nHold down Alt "
                         "while scrolling the mouse wheel."),
                      6, 11);
    creator.add_event(tr("Create event"),
                      tr("Double click somewhere on the chronark.\n\nHold down Ctrl while "
                         "dragging the mouse to select a period."),
                      12, 18);
    creator.add_event(tr("Edit event"), tr("Double click on an event."), 12, 18);
    creator.add_event(
        tr("Select event"),
        tr("Click on it.\n\nHold down Ctrl while clicking events to select multiple."), 20, 25);
    creator.add_event(tr("Delete event"), tr("Select events to be deleted and press the Del key."),
                      19, 24);
    creator.add_event(tr("Resize and move me!"), tr("First select me and then drag the handles."),
                      11, 19);

    creator.add_category(tr("Saving"), {50, 200, 50}, BLACK);
    // Has no end, so it is a point at unit 23.
    creator.add_event(tr("Saving"),
                      tr("This chronark is stored in memory and modifications to it will not "
                         "be persisted between sessions.\n\nChoose File/New/File Chronark to "
                         "create a chronark that is saved on disk."),
                      23);
    return creator.get_db();
}

std::unique_ptr<MemoryDB> create_in_memory_gregorian_tutorial_db() {
    // The creator may die at the end of this function, because ownership of the document has
    // passed to the returned pointer.
    GregorianTutorialChronarkCreator creator;
    return create_in_memory_tutorial_db(creator);
}

std::unique_ptr<MemoryDB> create_in_memory_numeric_tutorial_db() {
    NumericTutorialChronarkCreator creator;
    return create_in_memory_tutorial_db(creator);
}

}  // namespace chronark
