/*
 * Tests the commands given on the canvas by menu entry, key or mouse. CanvasCommands sits between
 * a FakeCanvas, whose answers a test fills in, and a mocked host that stands in for questions and
 * dialogs; the real MainFrameController supplies the document and the lock around edits. A test
 * stores events, selects them or places them at a point, runs a command, then reads back the
 * document, its file or the selection. The canvas keeps its own event wrappers, so stored results
 * are fetched again by id. The ContextMenu tests need only an in-memory database.
 */
#include "frames/mainframe/canvascommands.h"

#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "canvas/drawing/viewproperties.h"
#include "config/dotfile.h"
#include "db/db.h"
#include "db/utils.h"
#include "frames/mainframe/controller.h"
#include "frames/mainframe/lockhandler.h"
#include "support/file_contents.h"
#include "support/gregorian_dates.h"
#include "support/mock_main_frame_view.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::_;
using ::testing::ElementsAre;
using testing::gregorian;
using ::testing::Invoke;
using ::testing::IsEmpty;
using ::testing::NiceMock;
using testing::read_file;
using ::testing::Return;
using ::testing::ReturnRef;
using testing::write_file;

// A canvas that answers from tables. It keeps the wrappers it was given, as a canvas does
// between two paints, so that an undo can take an event away under it.
class FakeCanvas : public CommandCanvas {
  public:
    MemoryDB* GetDb() override { return db; }
    // Only the exact points in the table are hits; any other point counts as bare canvas and gives
    // null.
    std::shared_ptr<Event> GetEventAt(std::int64_t x, std::int64_t y) override {
        const auto hit = hits.find({x, y});
        return hit == hits.end() ? nullptr : hit->second;
    }
    // x counts days from 1 January 2026, so x = 7 gives 8 January.
    Time GetTimeAt(std::int64_t x) override { return gregorian(2026, 1, 1 + static_cast<int>(x)); }
    std::vector<std::shared_ptr<Event>> GetSelectedEvents() override { return selection; }
    // Drops the event by id first, so selecting it twice leaves one entry. The entry added is
    // looked up in the document, so the event must already be stored there.
    void SetEventSelected(const Event& event, bool selected) override {
        std::erase_if(selection,
                      [&](const auto& held) { return held->get_id() == event.get_id(); });
        if (selected) {
            selection.push_back(db->find_event_with_id(*event.get_id()));
        }
    }
    void ClearSelectedEvents() override { selection.clear(); }
    // The event asked about is ignored: a test sets the neighbour in above or below beforehand.
    // Both start with a null event, which means no neighbour.
    std::pair<std::shared_ptr<Event>, int> GetClosestOverlappingEvent(const Event&,
                                                                      bool up) override {
        return up ? above : below;
    }
    void SetEventStickyBalloon(const Event& event, bool sticky) override {
        sticky_ids.push_back({*event.get_id(), sticky});
    }
    void Scroll(double factor) override { scrolls.push_back(factor); }
    void Redraw() override { ++redraws; }

    // Not owned. It stays null until the fixture has opened the document, and SetEventSelected
    // needs it to add an event.
    MemoryDB* db = nullptr;
    std::map<std::pair<std::int64_t, std::int64_t>, std::shared_ptr<Event>> hits;
    std::vector<std::shared_ptr<Event>> selection;
    std::pair<std::shared_ptr<Event>, int> above{nullptr, 0};
    std::pair<std::shared_ptr<Event>, int> below{nullptr, 0};
    std::vector<std::pair<Id, bool>> sticky_ids;
    std::vector<double> scrolls;
    int redraws = 0;
};

class MockHost : public CanvasCommandHost {
  public:
    // gmock has no default value for a returned reference, so the fixture must supply the
    // controller before a command asks for it.
    MOCK_METHOD(EditController&, edit_controller, (), (override));
    MOCK_METHOD(bool, ask_question, (const std::string& question), (override));
    MOCK_METHOD(void, show_failure, (const std::exception_ptr& failure), (override));
    MOCK_METHOD(void, open_event_editor_for, (const std::shared_ptr<Event>& event), (override));
    MOCK_METHOD(void, open_milestone_editor_for, (const std::shared_ptr<Event>& milestone),
                (override));
    MOCK_METHOD(void, open_create_event_editor, (const Time& start, const Time& end), (override));
    MOCK_METHOD(void, open_duplicate_event_dialog_for_event, (), (override));
    MOCK_METHOD(void, open_measure_duration_dialog, (const std::optional<std::string>& category),
                (override));
    MOCK_METHOD(void, open_set_category_dialog_for_selected_events, (), (override));
    MOCK_METHOD(void, open_set_container_dialog_for_selected_events, (), (override));
    MOCK_METHOD(void, open_url, (const std::string& url), (override));
};

std::vector<std::string> labels_of(const std::vector<ContextMenuItem>& menu) {
    std::vector<std::string> labels;
    for (const auto& entry : menu) {
        labels.push_back(entry.label);
    }
    return labels;
}

// The commands on a document file in a temporary folder, gated by the real main window
// controller, which holds the lock file while an edit runs.
class CanvasCommandsTest : public ::testing::Test {
  protected:
    // The order matters: view and host need their default answers before the controller opens the
    // file and before a command runs, the canvas can take the document only once it is open, and
    // the counter starts last so that opening is not counted.
    CanvasCommandsTest()
        : controller(
              view,
              [this](const std::string& at, const TimeType* time_type) {
                  return db_open(at, ui, time_type);
              },
              config) {
        ON_CALL(view, GetViewProperties()).WillByDefault(ReturnRef(view_properties));
        ON_CALL(host, edit_controller()).WillByDefault(ReturnRef(controller));
        controller.open_or_create_a_chronark(path.string());
        canvas.db = db();
        // Counts change notices from the document, not disk accesses; the tests take one notice
        // for one write.
        writes = db()->listen_for_any([this] { ++file_writes; });
    }

    // Asks the controller each time instead of keeping a pointer, so it follows the document that
    // is open at that moment.
    MemoryDB* db() { return controller.chronark().get(); }

    // Through the gate, as every change of the file must go, so that the gate takes no
    // write of this process for someone else's.
    void gated(const std::function<void()>& edit) { safe_locking(controller, edit); }

    // Returns the wrapper that the document hands out on lookup, not the one that was saved. The
    // id is read only after the save, because the lookup dereferences it.
    std::shared_ptr<Event> stored_event(const std::string& text) {
        auto event = db()->new_event({.text = text});
        gated([&] { db()->save_event(event); });
        return db()->find_event_with_id(*event->get_id());
    }

    std::vector<std::string> stored_texts() {
        std::vector<std::string> texts;
        for (const auto& event : db()->get_all_events()) {
            texts.push_back(event->get_text());
        }
        return texts;
    }

    // Writes of the document file since the fixture opened it.
    int writes_since_start() const { return file_writes; }

    // Members are built from top to bottom and destroyed in reverse, so keep this order: path
    // needs dir, the controller takes view and config, commands takes canvas and host, and writes
    // comes last so that it goes before the counter its callback increments.
    testing::TempDir dir;
    fs::path path = dir / "plan.chronark";
    NiceMock<testing::MockMainFrameView> view;
    NiceMock<testing::MockStorageUi> ui;
    ViewProperties view_properties;
    Config config{ApplicationArguments((dir / "settings.cfg").string(), false, {})};
    MainFrameController controller;
    FakeCanvas canvas;
    NiceMock<MockHost> host;
    CanvasCommands commands{canvas, host};
    int file_writes = 0;
    Subscription writes;
};

TEST(ContextMenu, EntriesFollowTheSelection) {
    MemoryDB db;
    auto plain = db.new_event({.text = "plain"});
    auto described = db.new_event({.text = "described"});
    described->set_description("notes");
    auto linked = db.new_event({.text = "linked"});
    // Blanks and an empty part stand between the semicolons on purpose: only the two trimmed links
    // may come out.
    linked->set_hyperlink(" https://a.example ;;https://b.example; ");
    auto milestone = db.new_milestone({.text = "milestone"});
    milestone->set_description("notes");

    const std::vector<std::string> common = {"Delete", "Mark Event as Done", "Select Category...",
                                             "Select Container..."};
    // Builds an expected menu from the entries before the common four, the common four, and those
    // after them.
    auto with = [](std::vector<std::string> first, const std::vector<std::string>& rest,
                   std::vector<std::string> last = {}) {
        first.insert(first.end(), rest.begin(), rest.end());
        first.insert(first.end(), last.begin(), last.end());
        return first;
    };
    const std::vector<std::string> single = {"Edit", "Duplicate...",
                                             "Measure Duration of Events..."};
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Event>> selection;
        std::vector<std::string> labels;
    };
    // An empty selection gets the same four entries as three events. Sticky Balloon appears for
    // the linked event as well as the described one, while the milestone has a description and
    // still gets neither that entry nor the measuring one.
    const std::vector<Case> cases = {
        {"none", {}, common},
        {"three events", {plain, described, linked}, common},
        {"one plain event", {plain}, with(single, common)},
        {"one described event", {described}, with(single, common, {"Sticky Balloon"})},
        {"one linked event", {linked}, with(single, common, {"Sticky Balloon", "Goto URL"})},
        {"a milestone with a description", {milestone}, with({"Edit", "Duplicate..."}, common)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(labels_of(build_context_menu(row.selection)), row.labels);
    }
    // Goto URL is the last entry, as the row for the linked event shows, so back() reaches it.
    EXPECT_EQ(build_context_menu({linked}).back().urls,
              (std::vector<std::string>{"https://a.example", "https://b.example"}));
}

TEST(ContextMenu, AHyperlinkOfBlanksAndSeparatorsGivesNoGotoUrl) {
    MemoryDB db;
    auto event = db.new_event({.text = "empty links"});
    event->set_hyperlink(" ; ;");
    EXPECT_THAT(labels_of(build_context_menu({event})),
                ::testing::Not(::testing::Contains("Goto URL")));
}

TEST_F(CanvasCommandsTest, ARightPressOnAThirdEventShowsTheMenuForThree) {
    auto first = stored_event("first");
    auto second = stored_event("second");
    auto third = stored_event("third");
    canvas.selection = {first, second};
    canvas.hits[{5, 5}] = third;
    // The press adds the event under it to the two already selected before the menu is built, so
    // the entries for a single event are absent.
    EXPECT_EQ(labels_of(commands.right_press(5, 5)),
              (std::vector<std::string>{"Delete", "Mark Event as Done", "Select Category...",
                                        "Select Container..."}));
    EXPECT_EQ(canvas.selection.size(), 3U);

    EXPECT_THAT(commands.right_press(50, 50), IsEmpty()) << "beside every event";
    EXPECT_EQ(canvas.selection.size(), 3U);
}

TEST_F(CanvasCommandsTest, DeletingThreeAsksThePluralQuestionAndNoKeepsThemButClearsTheSelection) {
    canvas.selection = {stored_event("a"), stored_event("b"), stored_event("c")};
    // Taken after the three events are stored, as storing them writes the file too.
    const std::string before = read_file(path);
    const int writes_before = writes_since_start();
    EXPECT_CALL(host, ask_question("Are you sure you want to delete 3 events?"))
        .WillOnce(Return(false));
    commands.key_down(CanvasKey::delete_key, false);
    EXPECT_THAT(canvas.selection, IsEmpty());
    EXPECT_THAT(stored_texts(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(read_file(path), before);
    EXPECT_EQ(writes_since_start(), writes_before);
}

TEST_F(CanvasCommandsTest, DeletingIsOneUndoStepAndOneWriteOfTheFile) {
    auto keep = stored_event("keep");
    canvas.selection = {stored_event("a"), stored_event("b")};
    const int writes_before = writes_since_start();
    EXPECT_CALL(host, ask_question("Are you sure you want to delete 2 events?"))
        .WillOnce(Return(true));
    commands.run(ContextEntry::delete_events);
    EXPECT_THAT(stored_texts(), ElementsAre("keep"));
    // Two deletions make one write because they form one step, which is also why the single undo
    // below brings both back.
    EXPECT_EQ(writes_since_start(), writes_before + 1);
    EXPECT_EQ(db()->transactions_status().history.back().first, "Delete events");
    // Opens the path afresh, so this reads what reached the disk and not the document in memory.
    EXPECT_EQ(db_open(path.string(), ui)->get_all_events().size(), 1U) << "the file on disk";

    db()->undo();
    EXPECT_THAT(stored_texts(), ElementsAre("keep", "a", "b"));
}

TEST_F(CanvasCommandsTest, TheDeleteKeyWithNothingSelectedStillAsksAndDeletesNothing) {
    stored_event("a");
    // An empty selection gets the singular form of the question, and a yes then has nothing to act
    // on.
    EXPECT_CALL(host, ask_question("Are you sure you want to delete this event?"))
        .WillOnce(Return(true));
    EXPECT_FALSE(commands.key_down(CanvasKey::delete_key, false));
    EXPECT_THAT(stored_texts(), ElementsAre("a"));
}

TEST_F(CanvasCommandsTest, MarkDoneOnAContainerAndAnEventMarksOnlyTheEvent) {
    auto container = db()->new_container({.text = "box"});
    auto sub = db()->new_subevent({.text = "inside", .container = container});
    // The container is saved before the event inside it, and both saves share one pass through the
    // gate.
    gated([&] {
        db()->save_event(container);
        db()->save_event(sub);
    });
    auto event = stored_event("plain");
    canvas.selection = {db()->find_event_with_id(*container->get_id()), event};
    const int writes_before = writes_since_start();

    commands.run(ContextEntry::mark_done);
    EXPECT_EQ(db()->find_event_with_id(*event->get_id())->get_progress(), 100);
    // Progress stays unset rather than 0: the container is skipped, and its subevent is not
    // reached through it either.
    EXPECT_EQ(db()->find_event_with_id(*container->get_id())->get_progress(), std::nullopt);
    EXPECT_EQ(db()->find_event_with_id(*sub->get_id())->get_progress(), std::nullopt);
    EXPECT_THAT(canvas.selection, IsEmpty());
    EXPECT_EQ(writes_since_start(), writes_before + 1);
    EXPECT_EQ(db()->transactions_status().history.back().first, "Mark events done");
}

TEST_F(CanvasCommandsTest, AnEventAnUndoTookAwayIsLeftAlone) {
    auto kept = stored_event("kept");
    auto gone = stored_event("gone");
    // The last step was the save of the second event, so this undo removes just that one. The test
    // still holds its wrapper, whose id the document no longer knows.
    gated([&] { db()->undo(); });
    ASSERT_EQ(db()->find_event_with_id(*gone->get_id()), nullptr);

    canvas.selection = {gone};
    commands.run(ContextEntry::mark_done);
    EXPECT_THAT(stored_texts(), ElementsAre("kept")) << "not brought back by a save";

    // A stale and a stored event together: the stale one is passed over without a failure, and the
    // stored one is still deleted.
    canvas.selection = {gone, kept};
    EXPECT_CALL(host, ask_question(_)).WillOnce(Return(true));
    EXPECT_CALL(host, show_failure(_)).Times(0);
    commands.delete_selected_events();
    EXPECT_THAT(stored_texts(), IsEmpty());

    // By now the neighbour is deleted as well, so the move finds neither event in the document. It
    // changes nothing but still redraws.
    canvas.selection = {gone};
    canvas.above = {kept, 1};
    commands.move_selected_event_up();
    EXPECT_EQ(canvas.redraws, 1);
}

TEST_F(CanvasCommandsTest, ALockOfAnotherProcessRefusesEveryChangeWithTheWarning) {
    auto event = stored_event("a");
    canvas.selection = {event};
    const std::string before = read_file(path);
    // Lock content from another owner plays the part of a second process that is editing the file.
    write_file(path.string() + ".lock", "someone\n2026-01-01 00:00:00\n1");
    // One warning for each of the three commands below. The gate comes before the question and the
    // dialog, so neither is reached.
    EXPECT_CALL(view, DisplayUnownedWarning(std::string(LOCKED_WARNING))).Times(3);
    EXPECT_CALL(host, ask_question(_)).Times(0);
    EXPECT_CALL(host, open_set_category_dialog_for_selected_events()).Times(0);
    commands.key_down(CanvasKey::delete_key, false);
    commands.run(ContextEntry::mark_done);
    commands.run(ContextEntry::select_category);
    EXPECT_EQ(read_file(path), before);
    // A refused command keeps the selection, unlike a deletion answered with no, which clears it.
    EXPECT_EQ(canvas.selection.size(), 1U);
}

TEST_F(CanvasCommandsTest, AReadOnlyDocumentTakesNoCommand) {
    auto event = stored_event("a");
    canvas.hits[{1, 1}] = event;
    db()->set_readonly();
    const std::string before = read_file(path);
    EXPECT_CALL(host, ask_question(_)).Times(0);
    EXPECT_CALL(host, open_event_editor_for(_)).Times(0);
    EXPECT_FALSE(commands.left_double_click(1, 1)) << "not passed on to the canvas";
    EXPECT_THAT(commands.right_press(1, 1), IsEmpty());
    EXPECT_THAT(canvas.selection, IsEmpty());
    // The right press selected nothing, so the selection is filled by hand to show that the key
    // and the menu entry are refused on their own account.
    canvas.selection = {event};
    commands.key_down(CanvasKey::delete_key, false);
    commands.run(ContextEntry::mark_done);
    EXPECT_EQ(read_file(path), before);
    EXPECT_THAT(stored_texts(), ElementsAre("a"));
}

TEST_F(CanvasCommandsTest, ADoubleClickEditsTheEventThereOrCreatesOneAtTheTimeThere) {
    auto event = stored_event("a");
    auto milestone = db()->new_milestone({.text = "m"});
    gated([&] { db()->save_event(milestone); });
    canvas.hits[{1, 1}] = event;
    canvas.hits[{2, 2}] = db()->find_event_with_id(*milestone->get_id());
    // The argument is matched by pointer, so the command has to hand on the very wrapper the
    // canvas returned.
    EXPECT_CALL(host, open_event_editor_for(event));
    EXPECT_TRUE(commands.left_double_click(1, 1));
    EXPECT_CALL(host, open_milestone_editor_for(canvas.hits[{2, 2}]));
    EXPECT_TRUE(commands.left_double_click(2, 2));
    // No event lies at 7, 40, so a new one is offered: x = 7 means 8 January, used as both start
    // and end.
    EXPECT_CALL(host, open_create_event_editor(gregorian(2026, 1, 8), gregorian(2026, 1, 8)));
    EXPECT_TRUE(commands.left_double_click(7, 40));
}

TEST_F(CanvasCommandsTest, OnlyTheCategoryAndContainerDialogsAreGatedHere) {
    auto event = stored_event("a");
    canvas.selection = {event};
    const fs::path lock = path.string() + ".lock";
    // Both checks run inside the call to the host, at the moment a dialog would be open. After the
    // command the lock file is gone in either case, so a later check could not tell them apart.
    auto locked = [&] { EXPECT_TRUE(fs::exists(lock)); };
    auto unlocked = [&] { EXPECT_FALSE(fs::exists(lock)); };
    EXPECT_CALL(host, open_set_category_dialog_for_selected_events()).WillOnce(Invoke(locked));
    EXPECT_CALL(host, open_set_container_dialog_for_selected_events()).WillOnce(Invoke(locked));
    EXPECT_CALL(host, open_event_editor_for(_)).WillOnce(Invoke(unlocked));
    EXPECT_CALL(host, open_duplicate_event_dialog_for_event()).WillOnce(Invoke(unlocked));
    EXPECT_CALL(host, open_measure_duration_dialog(std::optional<std::string>()))
        .WillOnce(Invoke(unlocked));
    for (auto entry :
         {ContextEntry::select_category, ContextEntry::select_container, ContextEntry::edit,
          ContextEntry::duplicate, ContextEntry::measure_duration}) {
        commands.run(entry);
    }
    EXPECT_FALSE(fs::exists(lock));
}

TEST_F(CanvasCommandsTest, TheStickyBalloonPinsTheSelectedEventWithoutTheGate) {
    auto event = stored_event("a");
    canvas.selection = {event};
    // With another owner's lock in place, the command would be refused if it went through the
    // gate.
    write_file(path.string() + ".lock", "someone\nts\n1");
    commands.run(ContextEntry::sticky_balloon);
    EXPECT_THAT(canvas.sticky_ids, ElementsAre(std::pair<Id, bool>{*event->get_id(), true}));
}

TEST_F(CanvasCommandsTest, KeysMoveTheSelectedEventOrNudgeTheViewOrGoOn) {
    auto event = stored_event("low");
    auto other = stored_event("high");
    canvas.selection = {event};
    struct Case {
        CanvasKey key;
        bool alt;
        // Expected result of key_down: true when the key is left for others to handle, false when
        // the command used it up.
        bool passed_on;
        std::vector<double> scrolls;
    };
    // Left and right nudge the view only with alt and are passed on without it. Up is tried
    // without alt and down with it; both are used up, though above and below are empty here and
    // nothing can move.
    const std::vector<Case> cases = {
        {CanvasKey::right, true, false, {LEFT_RIGHT_SCROLL_FACTOR}},
        {CanvasKey::left, true, false, {-LEFT_RIGHT_SCROLL_FACTOR}},
        {CanvasKey::right, false, true, {}},
        {CanvasKey::left, false, true, {}},
        {CanvasKey::other, true, true, {}},
        {CanvasKey::up, false, false, {}},
        {CanvasKey::down, true, false, {}},
    };
    for (const auto& row : cases) {
        // Joins key and alt in one number, even without alt and odd with it, so no two pairs share
        // a trace.
        SCOPED_TRACE(static_cast<int>(row.key) * 2 + row.alt);
        canvas.scrolls.clear();
        EXPECT_EQ(commands.key_down(row.key, row.alt), row.passed_on);
        EXPECT_EQ(canvas.scrolls, row.scrolls);
    }
    EXPECT_EQ(canvas.redraws, 2) << "up and down redraw also when nothing moved";
    EXPECT_EQ(db()->find_event_with_id(*other->get_id())->get_sort_order(),
              other->get_sort_order());
}

TEST_F(CanvasCommandsTest, MovingUpPlacesTheEventAfterItsNeighbourInOneStep) {
    auto event = stored_event("low");
    auto other = stored_event("high");
    // The event stored later starts with the higher order; the other way round, the move up would
    // prove nothing.
    ASSERT_LT(event->get_sort_order(), other->get_sort_order());
    canvas.selection = {event};
    canvas.above = {other, 1};
    commands.move_selected_event_up();
    EXPECT_GT(db()->find_event_with_id(*event->get_id())->get_sort_order(),
              db()->find_event_with_id(*other->get_id())->get_sort_order());
    EXPECT_EQ(db()->transactions_status().history.back().first, "Move event");

    // After the first move the event is the higher one, so the way down passes the same neighbour
    // again, now paired with -1 instead of 1.
    canvas.below = {other, -1};
    commands.move_selected_event_down();
    EXPECT_LT(db()->find_event_with_id(*event->get_id())->get_sort_order(),
              db()->find_event_with_id(*other->get_id())->get_sort_order());

    canvas.selection = {event, other};
    commands.move_selected_event_up();
    // The two single moves above redrew once each, so a count of 2 means this call did not even
    // redraw.
    EXPECT_EQ(canvas.redraws, 2) << "two selected: nothing at all";
}

}  // namespace
}  // namespace chronark
