/*
 * Checks the two ways of setting a category in bulk: on the selected events, and on the events
 * that have none. In the first the blank entry is a valid answer that removes the category; in the
 * second it is refused with a message. Both run inside safe_locking on the frame's controller and
 * are judged by the categories in the file. The document holds two events in "Work" and one
 * without a category.
 */
#include "wxgui/dialogs/setcategory/view.h"

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"
#include "db/utils.h"
#include "support/file_contents.h"
#include "support/gregorian_dates.h"
#include "support/stored_items.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/document_frame.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"
#include "wxgui/support/user_input.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace chronark {
namespace {

using testing::AnswerModal;
using testing::ExpectMessageBox;
using testing::gregorian;
using testing::SeenMessageBox;

class SetCategoryDialogTest : public ::testing::Test {
  protected:
    SetCategoryDialogTest() { setup_drassel(); }

    // Each item's text and category name in the file on disk.
    std::map<std::string, std::string> categories_on_disk() const {
        std::map<std::string, std::string> names;
        for (const auto& item : document.read_back()->get_all_events()) {
            // "-" stands for no category. The text is the key, so two items with the same text
            // would merge into one entry.
            names[item->get_text()] = item->get_category_name().value_or("-");
        }
        return names;
    }

    // Opens the dialog as the panel does, inside the edit gate.
    template <class Open, class Answer>
    void open_and_answer(Open open, Answer answer) {
        // The dialog is opened and answered within the callback, so the change it makes on OK
        // happens while the edit is still permitted.
        safe_locking(document.frame().controller(), [&] {
            wxTEST_DIALOG(open(document.frame()), AnswerModal<SetCategoryDialog>(answer));
        });
    }

    testing::DocumentFrame document{[](MemoryDB& db) {
        const auto work = testing::stored_category(db, "Work");
        const TimePeriod day(gregorian(2024, 1, 1), gregorian(2024, 1, 2));
        for (const char* text : {"first", "second"}) {
            db.save_event(db.new_event({.time_period = day, .text = text, .category = work}));
        }
        // The event without a category shows that the first dialog leaves unselected items alone,
        // and gives the second one something to change.
        db.save_event(db.new_event({.time_period = day, .text = "third"}));
    }};
};

TEST_F(SetCategoryDialogTest,
       TheBlankEntryTakesTheSelectedItemsCategoryOffTheFileAndUndoRestoresIt) {
    document.select("first");
    document.select("second");
    open_and_answer(open_set_category_dialog_for_selected_events, [](SetCategoryDialog& dialog) {
        dialog.Show();
        testing::pump_events();
        EXPECT_EQ(dialog.GetTitle(), "Set Category on selected events");
        // The choice starts blank even though both selected events share "Work", so pressing OK at
        // once means removing the category.
        EXPECT_EQ(dialog.get<CategoryChoice>("category_choice").GetSelection(), 0);
        testing::save_png(dialog, "set_category_dialog");
        testing::click(*dialog.FindWindow(wxID_OK));
        return dialog.GetReturnCode();
    });
    EXPECT_EQ(categories_on_disk(), (std::map<std::string, std::string>{
                                        {"first", "-"}, {"second", "-"}, {"third", "-"}}));
    // One undo brings "Work" back on both events, so the whole selection was changed as a single
    // step.
    document.undo();
    EXPECT_EQ(categories_on_disk(), (std::map<std::string, std::string>{
                                        {"first", "Work"}, {"second", "Work"}, {"third", "-"}}));
}

TEST_F(SetCategoryDialogTest, WithoutCategoryTheChosenOneReachesTheRestAndBlankIsRefused) {
    SeenMessageBox seen;
    safe_locking(document.frame().controller(), [&] {
        wxTEST_DIALOG(open_set_category_dialog(document.frame()),
                      AnswerModal<SetCategoryDialog>([](SetCategoryDialog& dialog) {
                          dialog.Show();
                          testing::pump_events();
                          EXPECT_EQ(dialog.GetTitle(), "Set Category on events without category");
                          // The first OK is pressed with the blank entry still selected. It raises
                          // the message box and must leave the dialog open, so that the second
                          // attempt can use the same one.
                          testing::click(*dialog.FindWindow(wxID_OK));
                          EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
                          auto& choice = dialog.get<CategoryChoice>("category_choice");
                          // Index 0 is the blank entry, so index 1 is "Work", the one category
                          // stored.
                          choice.SetSelection(1);
                          testing::click(*dialog.FindWindow(wxID_OK));
                          return dialog.GetReturnCode();
                      }),
                      ExpectMessageBox(wxID_OK, &seen));
    });
    EXPECT_EQ(seen.message, "You must select a category!");
    // Just "third" changes, as the other two were in "Work" from the start.
    EXPECT_EQ(categories_on_disk(), (std::map<std::string, std::string>{
                                        {"first", "Work"}, {"second", "Work"}, {"third", "Work"}}));
}

}  // namespace
}  // namespace chronark
