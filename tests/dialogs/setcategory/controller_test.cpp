/*
 * Checks the set-category dialog's controller on a small in-memory document. The ids given to
 * on_init choose between two modes: with ids the selected items are changed, and the blank entry
 * clears them; without ids the items that lack a category are filled, and the blank entry is
 * refused. Each test compares the categories of the whole document, so a change to the wrong item
 * shows up too.
 */
#include "dialogs/setcategory/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "support/gregorian_dates.h"
#include "support/mock_set_category_view.h"
#include "support/stored_items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace chronark {
namespace {

using testing::gregorian;
using ::testing::NiceMock;
using ::testing::Return;

// A document with one item of each kind; the event and the milestone have a category.
class SetCategoryTest : public ::testing::Test {
  protected:
    SetCategoryTest() {
        work = testing::stored_category(db, "Work");
        home = testing::stored_category(db, "Home");
        const TimePeriod day(gregorian(2024, 1, 1), gregorian(2024, 1, 2));
        auto made_event = db.new_event({.time_period = day, .text = "event", .category = work});
        db.save_event(made_event);
        event = *made_event->get_id();
        auto made_milestone = db.new_milestone({.time_period = day, .text = "M", .category = home});
        db.save_event(made_milestone);
        milestone = *made_milestone->get_id();
        // Saved ahead of the sub-event, which refers to it. Neither of the two gets a category.
        auto made_container = db.new_container({.text = "box"});
        db.save_event(made_container);
        container = *made_container->get_id();
        auto made_sub =
            db.new_subevent({.time_period = day, .text = "sub", .container = made_container});
        db.save_event(made_sub);
        sub = *made_sub->get_id();
        // Registered last, so that the saves above are not counted in writes.
        db.register_save_callback([this] { ++writes; });
    }

    // Each item's text with its category names: primary, then the extra ones.
    std::map<std::string, std::string> categories() {
        // Keyed by the item's text, so the texts in the document have to be distinct. An item with
        // the primary category Work and the extra one Home reads "Work+Home", and one with neither
        // reads "-".
        std::map<std::string, std::string> names;
        for (const auto& item : db.get_all_events()) {
            std::string text = item->get_category_name().value_or("-");
            for (const auto& extra : item->get_categories()) {
                text += "+" + extra->get_name();
            }
            names[item->get_text()] = text;
        }
        return names;
    }

    void choose(const std::string& name) {
        // An empty name makes the view return a null category, which is how the blank entry
        // reaches the controller.
        ON_CALL(view, GetSelectedCategory)
            .WillByDefault(Return(name.empty() ? nullptr : db.get_category_by_name(name)));
    }

    MemoryDB db;
    NiceMock<testing::MockSetCategoryView> view;
    SetCategoryDialogController controller{view};
    std::shared_ptr<Category> work;
    std::shared_ptr<Category> home;
    Id event = 0;
    Id milestone = 0;
    Id container = 0;
    Id sub = 0;
    int writes = 0;
};

TEST_F(SetCategoryTest, TheBlankEntryRemovesTheSelectedItemsCategoriesAndOneUndoRestoresThem) {
    EXPECT_CALL(view, SetTitle("Set Category on selected events"));
    EXPECT_CALL(view, PopulateCategories());
    controller.on_init(db, {milestone, 999, event});
    const auto before = categories();
    choose("");
    EXPECT_CALL(view, EndModalOk());
    controller.on_ok_clicked();

    // An id that names no item is passed over.
    EXPECT_EQ(categories(), (std::map<std::string, std::string>{
                                {"M", "-"}, {"box", "-"}, {"event", "-"}, {"sub", "-"}}));
    EXPECT_EQ(db.transactions_status().history.back().first, "Set category");
    // Two items changed but the callback ran once, so both changes belong to one transaction, and
    // the single undo below brings back Home on the milestone and Work on the event.
    EXPECT_EQ(writes, 1);
    db.undo();
    EXPECT_EQ(categories(), before);
}

TEST_F(SetCategoryTest, WithoutIdsEveryItemWithoutACategoryGetsTheChosenOne) {
    EXPECT_CALL(view, SetTitle("Set Category on events without category"));
    controller.on_init(db, {});
    choose("Work");
    controller.on_ok_clicked();
    // The milestone keeps Home because it already had a category; the container and the sub-event
    // count as items without one and get Work.
    EXPECT_EQ(categories(),
              (std::map<std::string, std::string>{
                  {"M", "Home"}, {"box", "Work"}, {"event", "Work"}, {"sub", "Work"}}));
    EXPECT_EQ(writes, 1);
}

TEST_F(SetCategoryTest, WithoutIdsTheBlankEntryIsRefusedAndNothingChanges) {
    controller.on_init(db, {});
    // Taken after on_init, so that only a step added by the refused OK could make the numbers
    // differ.
    const auto steps = db.transactions_status().history.size();
    choose("");
    EXPECT_CALL(view, DisplayErrorMessage("You must select a category!"));
    EXPECT_CALL(view, EndModalOk()).Times(0);
    controller.on_ok_clicked();
    EXPECT_EQ(db.transactions_status().history.size(), steps);
    EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace chronark
