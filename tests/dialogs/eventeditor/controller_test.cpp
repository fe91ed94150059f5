/*
 * Drives the event editor's controller through a mocked view and checks what each OK stores,
 * refuses or leaves alone. The fixture fills an in-memory database with two containers, two
 * sub-events and a plain event under a fixed clock. A test scripts the dialog's answers with
 * enter(), starts the controller with open() and then calls a handler. Snapshots taken before and
 * after show whether the document changed, and a write counter shows in how many saves. Undo is
 * used to prove that replacing an item, which means deleting one and storing another, is still a
 * single step.
 */
#include "dialogs/eventeditor/controller.h"

#include "calendar/clock.h"
#include "calendar/timetype.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/subevent.h"
#include "config/dotfile.h"
#include "features/experimental/experimentalfeatures.h"
#include "general/errors.h"
#include "repositories/dbwrapper.h"
#include "support/mock_event_editor_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace chronark {
namespace {

using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::Throw;

// What the document holds, item by item: id, kind, text, container text, category names.
using Snapshot = std::vector<std::tuple<Id, std::string, std::string, std::string, std::string>>;

std::string category_names(const Event& item) {
    // The main category comes first, or "-" if there is none, followed by each further one. An
    // item in Work and Home reads "Work+Home", so the main category must not turn up again among
    // the extras.
    std::string names = item.get_category_name().value_or("-");
    for (const auto& extra : item.get_categories()) {
        names += "+" + extra->get_name();
    }
    return names;
}

std::string container_text(const Event& item) {
    // Only a sub-event is asked for its container, and everything else counts as lying in none.
    const auto container = item.is_subevent() ? item.get_container() : nullptr;
    return container ? container->get_text() : "-";
}

class EventEditorTest : public ::testing::Test {
  protected:
    EventEditorTest() {
        // The clock is replaced before any item is made, because day() derives all periods from
        // the database's current time.
        set_clock([] { return WallClockTime{2024, 5, 1, 12, 0, 0}; });
        // This switch is shared by the whole process, so it is set here rather than relying on
        // what an earlier test left behind.
        EXTENDED_CONTAINER_STRATEGY().set_active(false);
        // Creation order matters: sub-events need the categories and a container to exist already.
        work = category("Work");
        home = category("Home");
        container_a = container("A");
        container_b = container("B");
        sub = subevent("s1", container_a);
        subevent("s2", container_a);
        plain = plain_event("p");
        // Registering last keeps the fixture's own saves out of the count, so writes is 0 when a
        // test begins.
        db.register_save_callback([this] { ++writes; });
    }
    // The clock is global, so the fixed time is taken away again before other tests run.
    ~EventEditorTest() override { set_clock({}); }

    // Offsets count from noon on 1 May 2024: day(0) is now, and negative offsets lie in the past.
    Time day(int offset) const {
        return db.now() + Delta::from_days(TimeKind::gregorian, BigInt(offset));
    }
    TimePeriod days(int start, int end) const { return TimePeriod(day(start), day(end)); }

    std::shared_ptr<Category> category(const std::string& name) {
        auto made = db.new_category();
        made->set_name(name);
        db.save_category(made);
        return made;
    }
    std::shared_ptr<Container> container(const std::string& text) {
        auto made = db.new_container({.time_period = days(-30, -29), .text = text});
        db.save_event(made);
        return made;
    }
    Id subevent(const std::string& text, const std::shared_ptr<Container>& into) {
        auto made = db.new_subevent(
            {.time_period = days(-20, -19), .text = text, .category = work, .container = into});
        made->set_categories({work, home});
        db.save_event(made);
        // An id is returned instead of the object because a test may replace the item and has to
        // look up what is stored at that moment.
        return *made->get_id();
    }
    Id plain_event(const std::string& text) {
        auto made = db.new_event({.time_period = days(-10, -9), .text = text, .category = work});
        made->set_categories({work, home});
        db.save_event(made);
        return *made->get_id();
    }
    std::shared_ptr<Container> stored_container(const std::string& text) {
        // The first container with this text wins, so tests keep the texts distinct. A null result
        // means none is stored.
        for (const auto& stored : db.get_containers()) {
            if (stored->get_text() == text) {
                return stored;
            }
        }
        return nullptr;
    }

    Snapshot snapshot() {
        Snapshot items;
        for (const auto& item : db.get_all_events()) {
            items.emplace_back(*item->get_id(), item->kind_name(), item->get_text(),
                               container_text(*item), category_names(*item));
        }
        // Sorting makes two snapshots comparable whatever order the database lists its items in.
        // As ids are included, an undo must also bring back the old id.
        std::sort(items.begin(), items.end());
        return items;
    }

    // The dialog as the user leaves it before OK.
    void enter(const TimePeriod& period, const std::shared_ptr<Container>& chosen,
               const std::string& text = "Edited") {
        // These are defaults, not expectations, and the latest one wins. A test can therefore call
        // enter() first and then override single answers.
        ON_CALL(view, GetPeriod).WillByDefault(Return(period));
        ON_CALL(view, GetContainer).WillByDefault(Return(chosen));
        ON_CALL(view, GetCategory).WillByDefault(Return(db.get_category_by_name("Work")));
        ON_CALL(view, GetName).WillByDefault(Return(text));
    }
    void open(std::optional<Id> id, std::optional<Time> start = std::nullopt) {
        // Without an id the controller gets a null event, which opens the dialog for a new one.
        // The stored item is looked up on each opening.
        controller.on_init(config, db.get_time_type(), repository, db, start, std::nullopt,
                           id ? db.find_event_with_id(*id) : nullptr);
    }

    MemoryDB db;
    Config config{ApplicationArguments("", false, {})};
    DbWrapperEventRepository repository{db};
    NiceMock<testing::MockEventEditorView> view;
    // The repository refers to the database and the controller to the view, so both are declared
    // after what they use.
    EditEventDialogController controller{view};
    std::shared_ptr<Category> work;
    std::shared_ptr<Category> home;
    std::shared_ptr<Container> container_a;
    std::shared_ptr<Container> container_b;
    Id sub = 0;
    Id plain = 0;
    int writes = 0;
};

class SaveTable : public EventEditorTest {};

TEST_F(SaveTable, EveryDialogStateStoresOneItemInOneUndoStep) {
    // The flag tells whether the edited item keeps its id, which holds only if both its kind and
    // its container stay the same. Any other move replaces it under a new id.
    const std::vector<std::tuple<const char*, std::optional<Id>, std::string, bool, std::string>>
        cases = {
            {"new event into a container", std::nullopt, "A", false, "Subevent"},
            {"new plain event", std::nullopt, "-", false, "Event"},
            {"sub-event staying in its container", sub, "A", true, "Subevent"},
            {"sub-event moved to another container", sub, "B", false, "Subevent"},
            {"sub-event moved to a container made by Add new", sub, "C", false, "Subevent"},
            {"plain event moved into a container", plain, "A", false, "Subevent"},
            {"sub-event taken out of its container", sub, "-", false, "Event"},
            {"plain event staying plain", plain, "-", true, "Event"},
        };
    for (const auto& [name, edited, chosen, keeps_id, kind] : cases) {
        SCOPED_TRACE(name);
        // Each row ends with an undo, so the ids in sub and plain are valid again for the rows
        // that follow.
        const Snapshot before = snapshot();
        const int writes_before = writes;
        std::shared_ptr<Container> target;
        if (chosen == "C") {
            // This container is never saved by the test. OK has to store it along with the
            // sub-event, still in one write.
            target = db.new_container({.text = "C"});
        } else if (chosen != "-") {
            target = stored_container(chosen);
        }
        // Locked refuses a changed period, so an edited item keeps its own.
        const TimePeriod period =
            edited ? db.find_event_with_id(*edited)->get_time_period() : days(-5, -4);
        enter(period, target);
        ON_CALL(view, GetFuzzyStart).WillByDefault(Return(true));
        ON_CALL(view, GetLocked).WillByDefault(Return(true));
        EXPECT_CALL(view, EndModalOk);
        open(edited);
        controller.on_ok_clicked();

        // The item is looked up through the controller's event because its id is new in most rows.
        const auto saved = db.find_event_with_id(*controller.event()->get_id());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->kind_name(), kind);
        EXPECT_EQ(saved->get_text(), "Edited");
        EXPECT_EQ(saved->get_time_period(), period);
        EXPECT_EQ(container_text(*saved), chosen);
        EXPECT_TRUE(saved->get_fuzzy_start());
        // Sub-events of the default container strategy are never locked.
        EXPECT_EQ(saved->get_locked(), saved->kind_name() == "Event");
        // The view answers only with Work, so Home can only have been carried over from the edited
        // item.
        EXPECT_EQ(category_names(*saved), edited ? "Work+Home" : "Work");
        if (edited) {
            EXPECT_EQ(saved->get_id() == edited, keeps_id);
            if (!keeps_id) {
                EXPECT_EQ(db.find_event_with_id(*edited), nullptr);
            }
        }
        // Replacing an item, even together with a new container, may trigger just one save, and
        // the single undo below must reverse all of it.
        EXPECT_EQ(writes, writes_before + 1);

        db.undo();
        EXPECT_EQ(snapshot(), before);
        ::testing::Mock::VerifyAndClearExpectations(&view);
    }
}

TEST_F(EventEditorTest, RefusedEntriesShowTheMessageAndStoreNothing) {
    struct Refusal {
        const char* name;
        std::optional<Id> edited;
        bool locked;
        bool ends_today;
        bool picker_fails;
        TimePeriod period;
        const char* message;
    };
    // The lock is stored before the cases run, and its write stays out of the checks because each
    // row notes the counter first.
    const Id locked_event = [&] {
        auto item = db.find_event_with_id(plain);
        item->set_locked(true);
        db.save_event(item);
        return plain;
    }();
    const std::vector<Refusal> cases = {
        {"picker cannot read the end", std::nullopt, false, false, true, days(-5, -4),
         "Invalid end time"},
        {"locked event whose start changes", locked_event, true, false, false, days(-3, 1),
         "You can't change time when the Event is locked"},
        {"ends today with a future start", std::nullopt, false, true, false, days(5, 6),
         "End must be > Start"},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        const Snapshot before = snapshot();
        const int writes_before = writes;
        enter(refusal.period, nullptr);
        if (refusal.picker_fails) {
            // This override comes after enter(), which sets a readable period again at the start
            // of the next row.
            ON_CALL(view, GetPeriod).WillByDefault(Throw(ValueError("Invalid end time")));
        }
        ON_CALL(view, GetLocked).WillByDefault(Return(refusal.locked));
        ON_CALL(view, GetEndsToday).WillByDefault(Return(refusal.ends_today));
        open(refusal.edited);
        if (refusal.locked) {
            // The expectation is set after open(), so only a call made by OK counts. The refused
            // dialog must get the stored period back.
            EXPECT_CALL(view, SetPeriod(db.find_event_with_id(plain)->get_time_period()));
        }
        EXPECT_CALL(view, DisplayInvalidPeriod(std::string(refusal.message)));
        EXPECT_CALL(view, EndModalOk).Times(0);
        controller.on_ok_clicked();
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(writes, writes_before);
        ::testing::Mock::VerifyAndClearExpectations(&view);
    }
}

TEST_F(EventEditorTest, AnAlertTimeThePageCannotReadIsNeverStored) {
    const Snapshot before = snapshot();
    enter(days(-5, -4), nullptr);
    ON_CALL(view, HasUnreadableAlertTime).WillByDefault(Return(true));
    EXPECT_CALL(view, DisplayInvalidAlert("The alert time can't be read"));
    EXPECT_CALL(view, EndModalOk).Times(0);
    open(plain);
    controller.on_ok_clicked();
    // The entered name "Edited" would change the snapshot if anything of the event had been
    // stored.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(writes, 0);
}

TEST_F(EventEditorTest, ALockedEventEndingTodayStoresNowAsItsEnd) {
    auto item = db.find_event_with_id(plain);
    item->set_locked(true);
    db.save_event(item);
    // The start equals the stored one, so the lock allows the entry. The end at day -2 is ignored
    // in favour of now, as the event ends today.
    enter(TimePeriod(day(-10), day(-2)), nullptr);
    ON_CALL(view, GetLocked).WillByDefault(Return(true));
    ON_CALL(view, GetEndsToday).WillByDefault(Return(true));
    open(plain);
    controller.on_ok_clicked();
    EXPECT_EQ(db.find_event_with_id(plain)->get_time_period(), TimePeriod(day(-10), db.now()));
}

TEST_F(EventEditorTest, AFailedStoreThenACorrectedOkTakesTheSubEventOutOnce) {
    const Snapshot before = snapshot();
    // A category the database has never saved makes storing the event fail partway through taking
    // it out of its container.
    auto never_saved = db.new_category();
    never_saved->set_name("Unsaved");
    enter(days(-5, -4), nullptr);
    ON_CALL(view, GetCategory).WillByDefault(Return(never_saved));
    open(sub);
    EXPECT_THROW(controller.on_ok_clicked(), ChronarkIOError);
    // The sub-event must still be there after the failure, with its old id and container.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(writes, 0);

    // Only the category is corrected and the dialog is not opened again, so the second OK works
    // with whatever state the failed one left in the controller.
    ON_CALL(view, GetCategory).WillByDefault(Return(db.get_category_by_name("Work")));
    EXPECT_CALL(view, EndModalOk);
    controller.on_ok_clicked();
    std::map<std::string, int> texts;
    for (const auto& [id, kind, text, in, names] : snapshot()) {
        // Ids are left out because the event has a new one. Counting equal descriptions shows a
        // leftover "s1" or a second "Edited" item.
        ++texts[kind + " " + text + " in " + in];
    }
    EXPECT_EQ(texts, (std::map<std::string, int>{{"Container A in -", 1},
                                                 {"Container B in -", 1},
                                                 {"Event Edited in -", 1},
                                                 {"Event p in -", 1},
                                                 {"Subevent s2 in A", 1}}));
    EXPECT_EQ(writes, 1);
}

TEST_F(EventEditorTest, AddMoreKeepsTheDialogOpenAndSavesEachEventByItself) {
    enter(days(-5, -4), nullptr, "First");
    ON_CALL(view, IsAddMoreChecked).WillByDefault(Return(true));
    EXPECT_CALL(view, EndModalOk).Times(0);
    EXPECT_CALL(view, ClearEventData).Times(2);
    // The name is emptied three times across one opening and two saves, while the rest of the form
    // is cleared once after each save.
    EXPECT_CALL(view, SetName("")).Times(3);
    open(std::nullopt);
    controller.on_ok_clicked();
    enter(days(-5, -4), nullptr, "Second");
    controller.on_ok_clicked();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(db.search("First").size(), 1U);
    EXPECT_EQ(db.search("Second").size(), 1U);
    // Each OK is its own undo step, so this takes back the second event and keeps the first.
    db.undo();
    EXPECT_EQ(db.search("First").size(), 1U);
    EXPECT_TRUE(db.search("Second").empty());
}

TEST_F(EventEditorTest, TheMenuRemembersPeriodAndTimeBoxesOthersLeaveThemAlone) {
    config.set_event_editor_show_period(true);
    EXPECT_CALL(view, SetShowPeriod(true));
    // Opened with neither an event nor a start time, as from the menu, the dialog takes its boxes
    // from the configuration and writes them back on OK.
    open(std::nullopt);
    enter(days(-5, -4), nullptr);
    ON_CALL(view, GetShowPeriod).WillByDefault(Return(false));
    ON_CALL(view, GetShowTime).WillByDefault(Return(true));
    controller.on_ok_clicked();
    EXPECT_FALSE(config.event_editor_show_period());
    EXPECT_TRUE(config.event_editor_show_time());

    ::testing::Mock::VerifyAndClearExpectations(&view);
    EXPECT_CALL(view, SetShowPeriod).Times(0);
    // The given start time marks a different way of opening. The boxes are then neither read from
    // the configuration nor saved, so show-time stays true although the view now answers false.
    controller.on_init(config, db.get_time_type(), repository, db, day(-1), std::nullopt, nullptr);
    ON_CALL(view, GetShowTime).WillByDefault(Return(false));
    controller.on_ok_clicked();
    EXPECT_TRUE(config.event_editor_show_time());
}

TEST_F(EventEditorTest, EndsTodayAndLockedFollowContainerLockAndStart) {
    struct Enabling {
        const char* name;
        bool future_start;
        const char* chosen;
        bool locked;
        bool locked_enabled;
        bool ends_today_enabled;
    };
    // An event can end today only if it has already started and isn't locked. A sub-event of a
    // default container can be neither locked nor set to end today.
    const std::vector<Enabling> cases = {
        {"plain event in the past", false, "-", false, true, true},
        {"event starting in the future", true, "-", false, true, false},
        {"locked event", false, "-", true, true, false},
        {"sub-event of a default container", false, "A", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = db.find_event_with_id(plain);
        // Each row overwrites the period of the same stored event, since the controller judges the
        // start by the item it is opened with.
        item->set_time_period(c.future_start ? days(3, 4) : days(-10, -9));
        db.save_event(item);
        ON_CALL(view, GetContainer)
            .WillByDefault(Return(std::string(c.chosen) == "-" ? nullptr : stored_container("A")));
        ON_CALL(view, GetLocked).WillByDefault(Return(c.locked));
        // Both expectations cover the opening and the container change together, and each call
        // must come exactly once with the given value.
        EXPECT_CALL(view, EnableLocked(c.locked_enabled));
        EXPECT_CALL(view, EnableEndsToday(c.ends_today_enabled));
        open(plain);
        controller.on_container_changed();
        ::testing::Mock::VerifyAndClearExpectations(&view);
    }
}

TEST_F(EventEditorTest, SaveAndDuplicateOpensTheDuplicateDialogOnlyAfterASave) {
    // A start five days ahead combined with ending today is refused, so the first attempt saves
    // nothing and must not open the duplicate dialog.
    enter(days(5, 6), nullptr);
    ON_CALL(view, GetEndsToday).WillByDefault(Return(true));
    EXPECT_CALL(view, ShowDuplicateEventDialog).Times(0);
    open(plain);
    controller.on_duplicate();
    ::testing::Mock::VerifyAndClearExpectations(&view);

    // Clearing the expectations leaves the scripted answers in place, so only this one has to
    // change before the same dialog can save and go on to duplicate.
    ON_CALL(view, GetEndsToday).WillByDefault(Return(false));
    EXPECT_CALL(view, ShowDuplicateEventDialog(_));
    controller.on_duplicate();
}

}  // namespace
}  // namespace chronark
