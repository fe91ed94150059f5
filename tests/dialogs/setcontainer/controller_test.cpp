/*
 * Tests moving items into, between and out of containers through the set-container dialog's
 * controller. The fixture selects items in ViewProperties, passes those ids to on_init, lets the
 * mocked view return a container and presses OK. As a moved item may be created anew under another
 * id, the tests compare text descriptions of the whole document, keyed by item text. They also
 * check the undo history, the number of writes and what remains selected.
 */
#include "dialogs/setcontainer/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "canvas/drawing/viewproperties.h"
#include "support/gregorian_dates.h"
#include "support/mock_set_category_view.h"
#include "support/stored_items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace chronark {
namespace {

using ::testing::_;
using testing::gregorian;
using ::testing::NiceMock;
using ::testing::Return;

// What an item is as the user sees it: kind, container text, times, flags, categories and
// data. Ids are left out: re-created items get new ones.
std::string described(const Event& item) {
    // The container is asked for only on a sub-event; other kinds show a dash.
    const auto container = item.is_subevent() ? item.get_container() : nullptr;
    std::string text =
        item.kind_name() + " in " + (container ? container->get_text() : "-") + " " +
        item.get_time_period().debug_text() + (item.get_fuzzy_start() ? " fuzzy-start" : "") +
        (item.get_ends_today() ? " ends-today" : "") + " " + item.get_category_name().value_or("-");
    for (const auto& extra : item.get_categories()) {
        text += "+" + extra->get_name();
    }
    // Description and labels each follow a space even when empty, so an item without them ends in
    // two spaces. The expected strings below rely on this.
    return text + " " + item.get_description().value_or("") + " " + item.get_labels().value_or("");
}

class SetContainerTest : public ::testing::Test {
  protected:
    SetContainerTest() {
        auto work = testing::stored_category(db, "Work");
        auto home = testing::stored_category(db, "Home");
        // Given an extra category, a fuzzy start, a description and labels, so that anything lost
        // when the event turns into a sub-event shows in described().
        auto made_event = db.new_event({.time_period = day, .text = "event", .category = work});
        made_event->set_categories({home});
        made_event->set_fuzzy_start(true);
        made_event->set_description("notes");
        made_event->set_labels("a;b");
        db.save_event(made_event);
        event = *made_event->get_id();
        auto made_milestone = db.new_milestone({.time_period = day, .text = "M"});
        db.save_event(made_milestone);
        milestone = *made_milestone->get_id();
        for (const std::string text : {"A", "B"}) {
            db.save_event(db.new_container({.text = text}));
        }
        auto made_sub =
            db.new_subevent({.time_period = day, .text = "sub", .container = stored("A")});
        db.save_event(made_sub);
        sub = *made_sub->get_id();
        // Registered after the fixture's own saves, so those do not count.
        db.register_save_callback([this] { ++writes; });
    }

    // Looks the container up again on each call, so a test sees the present state after a move or
    // an undo. Null when no container has the text.
    std::shared_ptr<Container> stored(const std::string& text) {
        for (const auto& container : db.get_containers()) {
            if (container->get_text() == text) {
                return container;
            }
        }
        return nullptr;
    }
    std::map<std::string, std::string> items() {
        std::map<std::string, std::string> described_items;
        for (const auto& item : db.get_all_events()) {
            described_items[item->get_text()] = described(*item);
        }
        return described_items;
    }
    std::vector<std::string> step_names() {
        std::vector<std::string> names;
        for (const auto& entry : db.transactions_status().history) {
            names.push_back(entry.first);
        }
        return names;
    }

    // Opens the dialog on these selected ids, picks the container and presses OK.
    void move(const std::vector<Id>& ids, const std::shared_ptr<Container>& chosen) {
        // An id that finds no item is not selected. The controller gets the ids as ViewProperties
        // reports them, and not in the order of the argument.
        for (const Id id : ids) {
            if (const auto item = db.find_event_with_id(id)) {
                view_properties.set_selected(*item);
            }
        }
        ON_CALL(view, GetSelectedContainer).WillByDefault(Return(chosen));
        controller.on_init(db, view_properties, view_properties.get_selected_event_ids());
        // Reset after on_init, so writes holds only what OK caused.
        writes = 0;
        controller.on_ok_clicked();
    }

    const TimePeriod day{gregorian(2024, 1, 1), gregorian(2024, 1, 2)};
    MemoryDB db;
    ViewProperties view_properties;
    NiceMock<testing::MockSetContainerView> view;
    SetContainerDialogController controller{view};
    Id event = 0;
    Id milestone = 0;
    Id sub = 0;
    int writes = 0;
};

TEST_F(SetContainerTest, AnEventBecomesASubeventOfAnExistingContainerWithAllItHeld) {
    const auto before = items();
    const auto steps = step_names().size();
    EXPECT_CALL(view, SetTitle("Set Container on selected events"));
    EXPECT_CALL(view, PopulateContainers());
    EXPECT_CALL(view, DisplayInformationMessage(_, _)).Times(0);
    EXPECT_CALL(view, EndModalOk());
    move({event}, stored("B"));

    // Starting from the old state and replacing two entries also proves that the remaining items
    // were left alone.
    auto expected = before;
    expected["event"] = "Subevent in B " + day.debug_text() + " fuzzy-start Work+Home notes a;b";
    // The container now spans its sub-event.
    expected["B"] = "Container in - " + day.debug_text() + " -  ";
    EXPECT_EQ(items(), expected);
    // The sub-event is a new item with a new id. The old id is gone from the database and must not
    // linger in the selection either.
    EXPECT_EQ(db.find_event_with_id(event), nullptr);
    EXPECT_TRUE(view_properties.get_selected_event_ids().empty());
    EXPECT_EQ(step_names().size(), steps + 1);
    EXPECT_EQ(step_names().back(), "Set container");
    EXPECT_EQ(writes, 1);
    db.undo();
    // One undo brings back the event and also the former time span of container B.
    EXPECT_EQ(items(), before);
}

TEST_F(SetContainerTest, ContainersAndMilestonesInTheSelectionStayAndTheBoxSaysSo) {
    const auto before = items();
    EXPECT_CALL(view, DisplayInformationMessage("Set Container on selected events",
                                                "3 selected items were left as they are: "
                                                "containers and milestones can't be put into a "
                                                "container."));
    // B is both selected and chosen as the target. Of the four selected items, the two containers
    // and the milestone stay, which makes the 3 in the message; only the event moves.
    move({*stored("B")->get_id(), milestone, *stored("A")->get_id(), event}, stored("B"));
    auto expected = before;
    expected["event"] = "Subevent in B " + day.debug_text() + " fuzzy-start Work+Home notes a;b";
    // The container now spans its sub-event.
    expected["B"] = "Container in - " + day.debug_text() + " -  ";
    EXPECT_EQ(items(), expected);
    EXPECT_EQ(stored("B")->subevents().size(), 1U);
    // The three items left alone are still selected, and the moved event has dropped out.
    EXPECT_EQ(view_properties.get_selected_event_ids().size(), 3U);
}

TEST_F(SetContainerTest, AContainerMadeOnTheSpotIsStoredFirstAsAStepOfItsOwn) {
    const auto steps = step_names();
    // The chosen container has not been saved yet. The event has to be turned into a sub-event,
    // while sub is moved over from A.
    move({event, sub}, db.new_container({.text = "new"}));
    EXPECT_EQ(stored("new")->subevents().size(), 2U);
    EXPECT_TRUE(stored("A")->subevents().empty());
    auto expected = steps;
    expected.insert(expected.end(), {"Save container", "Set container"});
    EXPECT_EQ(step_names(), expected);
    // The first undo takes back the moves and leaves the new container stored but empty; the
    // second removes the container. With a single step, the first undo would have removed both.
    db.undo();
    EXPECT_EQ(stored("new")->subevents().size(), 0U);
    db.undo();
    EXPECT_EQ(stored("new"), nullptr);
}

TEST_F(SetContainerTest, TheBlankEntryTakesASubeventOutOfItsContainer) {
    // A null container is the blank entry. The sub-event becomes a plain event and keeps its time.
    move({sub}, nullptr);
    EXPECT_EQ(items()["sub"], "Event in - " + day.debug_text() + " -  ");
    EXPECT_TRUE(stored("A")->subevents().empty());
}

TEST_F(SetContainerTest, AnEmptySelectionChangesNothingButTheNewContainer) {
    const auto before = items();
    move({}, db.new_container({.text = "new"}));
    auto expected = before;
    // The expected text is taken from the stored container itself, so the comparison checks that
    // it exists and that nothing else changed, and not how it looks.
    expected["new"] = described(*stored("new"));
    EXPECT_EQ(items(), expected);
}

}  // namespace
}  // namespace chronark
