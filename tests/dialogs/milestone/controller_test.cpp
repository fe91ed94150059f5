/*
 * Runs the milestone dialog's controller with a mocked view and a real in-memory database. The
 * view expectations check what on_init shows, enter() sets what the view will answer, and
 * on_ok_clicked then reads those answers and either stores them or refuses. The results are
 * checked in the database itself and in its transaction history, where one OK has to be one step.
 */
#include "dialogs/milestone/controller.h"

#include "calendar/clock.h"
#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "support/gregorian_dates.h"
#include "support/mock_milestone_editor_view.h"
#include "support/stored_items.h"
#include "support/time_printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

using ::testing::_;
using testing::gregorian;
using ::testing::NiceMock;
using ::testing::Return;

class MilestoneEditorTest : public ::testing::Test {
  protected:
    MilestoneEditorTest() {
        // The start time of a new milestone comes from the clock, so it is fixed at noon on 1 May
        // 2024. The destructor passes an empty clock, which keeps this time out of later tests.
        set_clock([] { return WallClockTime{2024, 5, 1, 12, 0, 0}; });
        work = testing::stored_category(db, "Work");
    }
    ~MilestoneEditorTest() override { set_clock({}); }

    // The dialog as the user leaves it before OK.
    void enter(std::optional<Time> time, const std::string& label,
               const std::string& description = "") {
        // These are default answers and not expectations, so a test may call enter() without
        // requiring that every getter is used. The colour differs from the default of a new
        // milestone, which shows that the stored one came from the view.
        ON_CALL(view, GetTime).WillByDefault(Return(time));
        ON_CALL(view, GetLabel).WillByDefault(Return(label));
        ON_CALL(view, GetDescription).WillByDefault(Return(description));
        ON_CALL(view, GetCategory).WillByDefault(Return(db.get_category_by_name("Work")));
        ON_CALL(view, GetColour).WillByDefault(Return(Color{1, 2, 3}));
    }

    std::size_t history_length() const { return db.transactions_status().history.size(); }

    MemoryDB db;
    std::shared_ptr<Category> work;
    // NiceMock keeps setter calls that a test has no expectation for from printing warnings.
    NiceMock<testing::MockMilestoneEditorView> view;
    EditMilestoneDialogController controller{view};
};

TEST_F(MilestoneEditorTest, ANewMilestoneStartsNowInTheMilestoneColourAndIsStoredInOneStep) {
    // The expectations come before on_init because gMock needs them set before the calls they
    // describe.
    EXPECT_CALL(view, SetTime(gregorian(2024, 5, 1, 12)));
    EXPECT_CALL(view, SetColor(Color{255, 255, 128}));
    EXPECT_CALL(view, SetDescription(std::optional<std::string>()));
    EXPECT_CALL(view, SetLable(""));
    EXPECT_CALL(view, SetCategory(std::shared_ptr<Category>()));
    controller.on_init(db, nullptr);

    enter(gregorian(2024, 6, 2, 9), "B");
    // Counted after on_init, so the difference below belongs to OK alone.
    const auto steps = history_length();
    EXPECT_CALL(view, Close());
    controller.on_ok_clicked();

    const auto stored = db.all_milestones();
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0]->get_text(), "B");
    EXPECT_EQ(stored[0]->get_time_period(),
              TimePeriod(gregorian(2024, 6, 2, 9), gregorian(2024, 6, 2, 9)));
    // enter() left the description as an empty text, and it is stored as no description.
    EXPECT_EQ(stored[0]->get_description(), std::nullopt);
    EXPECT_EQ(stored[0]->get_category_name(), "Work");
    EXPECT_EQ(stored[0]->get_default_color(), (Color{1, 2, 3}));
    EXPECT_EQ(history_length(), steps + 1);
    EXPECT_EQ(db.transactions_status().history.back().first, "Save milestone");
    // A single undo empties the database again, so the text, category and colour were not saved as
    // separate steps.
    db.undo();
    EXPECT_TRUE(db.all_milestones().empty());
}

TEST_F(MilestoneEditorTest, AnInvalidTimeIsRefusedAndTheDialogStaysOpen) {
    controller.on_init(db, nullptr);
    enter(std::nullopt, "B");
    const auto steps = history_length();
    EXPECT_CALL(view, DisplayErrorMessage("You can't save a milestone with an invalid date/time"));
    EXPECT_CALL(view, Close()).Times(0);
    controller.on_ok_clicked();
    EXPECT_TRUE(db.all_milestones().empty());
    EXPECT_EQ(history_length(), steps);
}

TEST_F(MilestoneEditorTest, AnEmptiedDescriptionIsRemovedAndReopensEmpty) {
    auto milestone =
        db.new_milestone({.time_period = TimePeriod(gregorian(2024, 1, 1), gregorian(2024, 1, 1)),
                          .text = "M",
                          .category = work});
    milestone->set_description("notes");
    db.save_event(milestone);
    // The id is read after save_event, and the test uses it to find the item again after the edit.
    const Id id = *milestone->get_id();

    EXPECT_CALL(view, SetDescription(std::optional<std::string>("notes")));
    EXPECT_CALL(view, SetLable("M"));
    // Compared by name, as the category shown need not be the same object as work. The dash stands
    // in for a null pointer, so that failure is reported without a crash.
    EXPECT_CALL(view, SetCategory(_)).WillOnce([](const std::shared_ptr<Category>& shown) {
        EXPECT_EQ(shown ? shown->get_name() : "-", "Work");
    });
    controller.on_init(db, std::static_pointer_cast<Milestone>(db.find_event_with_id(id)));
    enter(gregorian(2024, 1, 1), "Q", "");
    controller.on_ok_clicked();

    const auto stored = db.find_event_with_id(id);
    EXPECT_EQ(stored->get_text(), "Q");
    EXPECT_EQ(stored->get_description(), std::nullopt);
    // Still one milestone: OK changed the stored item and added no second one.
    EXPECT_EQ(db.all_milestones().size(), 1U);

    // A fresh view and controller, so that the expectation can only be met by the reopened dialog.
    NiceMock<testing::MockMilestoneEditorView> reopened_view;
    EditMilestoneDialogController reopened{reopened_view};
    EXPECT_CALL(reopened_view, SetDescription(std::optional<std::string>()));
    reopened.on_init(db, std::static_pointer_cast<Milestone>(stored));
}

}  // namespace
}  // namespace chronark
