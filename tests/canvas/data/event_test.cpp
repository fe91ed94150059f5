/*
 * Exercises the editable items through their setters and getters: colours and data fields,
 * locking, equality, categories, labels, container periods and eras. Most items stand alone
 * without a database; one test goes through MemoryDB to show that saved, loaded and duplicated
 * items do not change one another. Several results depend on the order of calls, such as locking
 * before setting the end-today flag or choosing a primary category before the extra ones.
 */
#include "canvas/data/event.h"

#include "calendar/gregorian/time.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/era.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "features/experimental/experimentalfeatures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace chronark {
namespace {

constexpr int kEpoch = 2460000;

// Days count from kEpoch and hours become seconds of the day, so at(1, 10) is 36000 seconds into
// the day after kEpoch.
Time at(int day, int hour = 0) {
    return GregorianTime(BigInt(kEpoch + day), hour * 3600);
}

std::shared_ptr<Event> event_over(const Time& start, const Time& end) {
    auto event = ItemArena::make<Event>();
    event->set_time_period(TimePeriod(start, end));
    return event;
}

TEST(EventTest, AnswersItsDefaultColoursAndData) {
    auto event = ItemArena::make<Event>();
    EXPECT_EQ(event->get_default_color(), (Color{200, 200, 200}));
    // The default colour is not data: the getter falls back to (200, 200, 200), while get_data
    // reports that the event has no colour of its own.
    EXPECT_EQ(event->get_data("default_color"), EventData());
    EXPECT_EQ(ItemArena::make<Milestone>()->get_default_color(), (Color{255, 255, 128}));

    // An empty description does not count as data, so has_data stays false until progress is set
    // below.
    event->set_description("");
    EXPECT_EQ(event->get_data("description", std::string()), EventData(std::string()));
    EXPECT_EQ(event->get_data("labels"), EventData());
    EXPECT_FALSE(event->has_data());
    event->set_data("progress", std::int64_t{100});
    EXPECT_TRUE(event->has_data());
    // Progress counts as data but gives a balloon nothing to show.
    EXPECT_FALSE(event->has_balloon_data());
    try {
        static_cast<void>(event->get_data("colour"));
        // FAIL returns from the test, so a call that does not throw cannot pass unnoticed. The
        // explicit try is there to compare the message text.
        FAIL() << "no error";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "should not happen: colour");
    }

    auto category = ItemArena::make<Category>();
    category->update("Red", Color{255, 0, 0});
    EXPECT_EQ(category->get_progress_color(), (Color{255, 153, 153}));
    EXPECT_EQ(category->get_font_color(), (Color{0, 0, 0}));
    EXPECT_EQ(event->get_progress_color(), (Color{240, 240, 240}));
    event->set_category(category);
    // Progress was set to 100 above, so the event takes the category's done colour here and not
    // its progress colour.
    EXPECT_EQ(event->get_progress_color(), category->get_done_color());
    EXPECT_EQ(event->get_border_color(), (Color{178, 0, 0}));
}

// Whether an item has data is what get_data answers for its fields, also for the fields a
// container or milestone never shows although its record holds them.
TEST(EventTest, HasDataExactlyWhenSomeDataFieldAnswersAValue) {
    using Fill = void (*)(ImmutableEvent&);
    // Empty and filled values stand side by side, and progress is 0, because these are the rows
    // where has_data and get_data could disagree about what counts as a value.
    const std::pair<const char*, Fill> fields[] = {
        {"nothing", [](ImmutableEvent&) {}},
        {"empty description", [](ImmutableEvent& r) { r.description = ""; }},
        {"description", [](ImmutableEvent& r) { r.description = "d"; }},
        {"empty labels", [](ImmutableEvent& r) { r.labels = std::string(); }},
        {"labels", [](ImmutableEvent& r) { r.labels = std::string("l"); }},
        {"icon",
         [](ImmutableEvent& r) {
             r.icon = Icon({1, 2}, 1, 1);
         }},
        {"empty hyperlink", [](ImmutableEvent& r) { r.hyperlink = std::string(); }},
        {"alert",
         [](ImmutableEvent& r) {
             r.alert = Alert{at(1), "a"};
         }},
        {"progress", [](ImmutableEvent& r) { r.progress = 0; }},
        {"default colour",
         [](ImmutableEvent& r) {
             r.default_color = Color{1, 2, 3};
         }},
    };
    for (const auto& [name, fill] : fields) {
        SCOPED_TRACE(name);
        auto record = std::make_shared<ImmutableEvent>();
        // Writing to the record directly gets round the item setters, so a container or milestone
        // can hold fields that its own setters would ignore. The three items below share this one
        // record.
        fill(*record);
        const std::shared_ptr<Event> items[] = {
            ItemArena::make<Event>(nullptr, std::nullopt, record),
            ItemArena::make<Container>(nullptr, std::nullopt, record),
            ItemArena::make<Milestone>(nullptr, std::nullopt, record),
        };
        for (const auto& item : items) {
            SCOPED_TRACE(item->kind_name());
            // The expected answer comes from get_data itself, so the test ties the two methods
            // together without listing which row counts as data for which kind.
            const bool answered = std::any_of(DATA_FIELDS.begin(), DATA_FIELDS.end(), [&](auto id) {
                return !std::holds_alternative<std::monostate>(item->get_data(id));
            });
            EXPECT_EQ(item->has_data(), answered);
        }
    }
}

TEST(EventTest, LockedEventsKeepTheirEndsTodayFlag) {
    auto event = event_over(at(1), at(2));
    // The lock must come first: once the event is locked, the request to end today has no effect.
    // The update below passes no new lock value, so its flag is ignored as well, while text and
    // period still change.
    event->set_locked(true).set_ends_today(true);
    EXPECT_FALSE(event->get_ends_today());
    event->update(at(1), at(3), "  again  ", nullptr, std::nullopt, std::nullopt, true);
    EXPECT_FALSE(event->get_ends_today());
    EXPECT_EQ(event->get_text(), "again");

    auto unlocked = event_over(at(1), at(2));
    // Here the event is unlocked when update begins, so it can take the lock and the end-today
    // flag in the same call and keep both.
    unlocked->update(at(1), at(2), "x", nullptr, std::nullopt, true, true);
    EXPECT_TRUE(unlocked->get_locked());
    EXPECT_TRUE(unlocked->get_ends_today());

    unlocked->set_fuzzy(true);
    EXPECT_TRUE(unlocked->get_fuzzy_start() && unlocked->get_fuzzy_end() && unlocked->get_fuzzy());
    // A period whose start lies after its end is refused with an exception.
    EXPECT_THROW(unlocked->update(at(3), at(2), "x", nullptr), ValueError);
}

// A change reaches only the item changed: never the document before a save, another read's
// item of the same event, nor a copy that shares the record.
TEST(EventTest, AChangeStaysWithTheItemChanged) {
    MemoryDB db;
    auto saved = db.new_event({.time_period = TimePeriod(at(1), at(2)), .text = "stored"});
    db.save_event(saved);
    // This edit comes after the save, so the document must still hold "stored" when it is read
    // below.
    saved->set_text("after the save");
    const Id id = *saved->get_id();
    auto first = db.find_event_with_id(id);
    auto second = db.find_event_with_id(id);
    first->set_text("first");
    // The copy is taken between two edits of first. It must keep "first" while its source moves on
    // to "again".
    const auto copy = first->duplicate();
    first->set_text("again");
    EXPECT_EQ(db.value().events()[id]->text, "stored");
    EXPECT_EQ(second->get_text(), "stored");
    EXPECT_EQ(copy->get_text(), "first");
    db.save_event(first);
    first->set_text("unsaved");
    // Saving takes the text as it was at that moment: "again" is stored, and the later "unsaved"
    // stays with the item.
    EXPECT_EQ(db.value().events()[id]->text, "again");
}

TEST(EventTest, EqualityForgivesTheEndOfAnEventThatEndsToday) {
    auto a = event_over(at(1), at(2));
    auto b = event_over(at(1), at(5));
    a->set_ends_today(true);
    b->set_ends_today(true);
    // Both events start on day 1 and end today, so their stored ends, day 2 and day 5, are not
    // compared. Other fields still count, as the text change shows.
    EXPECT_TRUE(*a == *b);
    b->set_text("other");
    EXPECT_FALSE(*a == *b);
    EXPECT_FALSE(*ItemArena::make<Container>() == *ItemArena::make<Event>());
}

TEST(EventTest, TheFirstOfTheExtraCategoriesBecomesPrimaryWhenThereIsNone) {
    auto a = ItemArena::make<Category>();
    a->set_name("A");
    auto b = ItemArena::make<Category>();
    b->set_name("B");
    auto event = ItemArena::make<Event>();
    event->set_categories({});
    EXPECT_EQ(event->get_category(), nullptr);
    // With no primary category set, a is taken out of the list to become primary and b alone
    // remains as an extra.
    event->set_categories({a, b});
    EXPECT_EQ(event->get_category(), a);
    ASSERT_EQ(event->get_categories().size(), 1U);
    EXPECT_EQ(event->get_categories()[0], b);
    // Now a is already primary, so it is dropped from the extras and the result is again just b; b
    // does not take its place.
    event->set_categories({b, a});
    EXPECT_EQ(event->get_categories().size(), 1U);
    EXPECT_EQ(event->get_categories()[0], b);
}

TEST(EventTest, TheStatusTextShowsTheDurationOnlyForPeriods) {
    const GregorianTimeType time_type;
    auto point = event_over(at(1), at(1));
    point->set_text("Point");
    EXPECT_EQ(point->get_label(time_type).find("Duration"), std::string::npos);

    auto period = event_over(at(1, 10), at(1, 12));
    period->set_text("Meeting");
    const std::string label = period->get_label(time_type);
    EXPECT_NE(label.find("Meeting ("), std::string::npos);
    EXPECT_NE(label.find("  Duration: 2 hours  "), std::string::npos);
    EXPECT_EQ(label.substr(label.size() - 2), "  ");
    // The factor is a share of the period: 0.5 of the two hours from 10 to 12 puts the cursor one
    // hour after the start.
    period->set_horizontal_mouse_position_factor(0.5);
    EXPECT_NE(period->get_label(time_type).find("(To Cursor: 1 hour)"), std::string::npos);
}

TEST(ContainerItemTest, ItsPeriodAndSortOrderComeFromItsSubEvents) {
    // This switch is shared by the whole program, so the test sets the mode it needs and does not
    // rely on the current one.
    EXTENDED_CONTAINER_STRATEGY().set_active(false);
    auto container = ItemArena::make<Container>();
    // Without sub-events the container answers the period it was given, and its sort order is 0.
    container->set_time_period(TimePeriod(at(50), at(60)));
    EXPECT_EQ(container->get_time_period(), TimePeriod(at(50), at(60)));
    EXPECT_EQ(container->get_sort_order(), 0);
    // The setters accept these calls and can still be chained, but a container keeps neither a
    // hyperlink nor a lock.
    container->set_data("hyperlink", std::string("ignored")).set_locked(true);
    EXPECT_EQ(container->get_hyperlink(), std::nullopt);
    EXPECT_FALSE(container->get_locked());

    for (const int hour : {10, 12}) {
        auto subevent = ItemArena::make<Subevent>();
        subevent->set_sort_order(hour).set_time_period(TimePeriod(at(1, hour), at(1, hour + 1)));
        subevent->set_container(container);
    }
    // The sub-events cover 10-11 and 12-13, so the container spans 10-13 including the gap,
    // replacing the period set earlier. Its sort order is the smaller of 10 and 12.
    EXPECT_EQ(container->get_time_period(), TimePeriod(at(1, 10), at(1, 13)));
    EXPECT_EQ(container->get_sort_order(), 10);
}

TEST(EraItemTest, StripsItsNameAndOrdersByStart) {
    auto early = ItemArena::make<Era>();
    early->update(at(1), at(5), "  Bronze  ");
    auto late = ItemArena::make<Era>();
    late->update(at(3), at(4), "Iron", Color{1, 2, 3});
    EXPECT_EQ(early->get_name(), "Bronze");
    EXPECT_TRUE(*early < *late);
    // Code 6 means that the second era lies inside the first: 3-4 within 1-5.
    EXPECT_EQ(early->overlapping(*late), 6);
    auto copy = early->duplicate();
    copy->set_ends_today(true);
    // The end-today flag does not take part in era equality.
    EXPECT_TRUE(*copy == *early);
    EXPECT_FALSE(copy->has_id());
}

}  // namespace
}  // namespace chronark
