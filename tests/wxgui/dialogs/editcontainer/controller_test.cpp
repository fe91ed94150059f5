/*
 * Tests the controller behind the container editor against a mock view and an in-memory database.
 * OK first rejects an empty name; after that the path depends on where the container came from. A
 * stored one is saved at once, while a new one just receives the values and is left for the caller
 * to fetch and store. The write counter tells the two apart.
 */
#include "wxgui/dialogs/editcontainer/controller.h"

#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "support/mock_edit_container_view.h"
#include "support/stored_items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace chronark {
namespace {

using ::testing::NiceMock;
using ::testing::Return;

class EditContainerTest : public ::testing::Test {
  protected:
    EditContainerTest() {
        db.register_save_callback([this] { ++writes; });
        work = testing::stored_category(db, "Work");
        // The category stored above has already triggered the callback, so counting starts again
        // from zero.
        writes = 0;
    }

    MemoryDB db;
    int writes = 0;
    std::shared_ptr<Category> work;
    NiceMock<testing::MockEditContainerView> view;
    EditContainerDialogController controller{view};
};

TEST_F(EditContainerTest, ABlankNameIsRefusedAndNothingChanges) {
    // Null starts a new container, which stays available through the controller even when OK is
    // refused.
    controller.on_init(db, nullptr);
    EXPECT_CALL(view, GetName).WillOnce(Return(""));
    EXPECT_CALL(view, DisplayInvalidName("Field 'Name' can't be empty."));
    EXPECT_CALL(view, EndModalOk).Times(0);
    controller.on_ok_clicked();
    EXPECT_EQ(controller.get_edited_container()->get_text(), "");
    EXPECT_EQ(writes, 0);
}

TEST_F(EditContainerTest, ANewContainerIsHandedBackWithoutBeingStored) {
    EXPECT_CALL(view, PopulateCategories);
    EXPECT_CALL(view, SetName(""));
    EXPECT_CALL(view, SetCategory(std::shared_ptr<Category>()));
    controller.on_init(db, nullptr);
    EXPECT_CALL(view, GetName).WillOnce(Return("Trip"));
    EXPECT_CALL(view, GetCategory).WillOnce(Return(work));
    EXPECT_CALL(view, EndModalOk);
    controller.on_ok_clicked();

    const auto& container = controller.get_edited_container();
    EXPECT_EQ(container->get_text(), "Trip");
    EXPECT_EQ(container->get_category()->get_name(), "Work");
    // No id, an empty container list and no writes together show that OK filled in the object
    // without touching the database.
    EXPECT_FALSE(container->has_id());
    EXPECT_TRUE(db.get_containers().empty());
    EXPECT_EQ(writes, 0);
}

TEST_F(EditContainerTest, OkOnAStoredContainerSavesItOnceAndOneUndoTakesItBack) {
    const auto stored = testing::stored_container(db, "Trip");
    writes = 0;
    EXPECT_CALL(view, SetName("Trip"));
    controller.on_init(db, stored);
    EXPECT_CALL(view, GetName).WillOnce(Return("Holiday"));
    EXPECT_CALL(view, GetCategory).WillOnce(Return(work));
    controller.on_ok_clicked();

    EXPECT_EQ(writes, 1);
    // Still one container: the save replaces the stored "Trip" and does not add a second one.
    ASSERT_EQ(db.get_containers().size(), 1U);
    EXPECT_EQ(db.get_containers()[0]->get_text(), "Holiday");
    ASSERT_NE(db.get_containers()[0]->get_category(), nullptr);
    EXPECT_EQ(db.get_containers()[0]->get_category()->get_id(), work->get_id());
    // Name and category were changed in the same save, so one undo has to bring back both.
    db.undo();
    EXPECT_EQ(db.get_containers()[0]->get_text(), "Trip");
    EXPECT_EQ(db.get_containers()[0]->get_category(), nullptr);
}

}  // namespace
}  // namespace chronark
