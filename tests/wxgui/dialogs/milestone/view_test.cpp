/*
 * Exercises the milestone editor through a real frame and a document on disk: creating, refusing a
 * bad date, clearing a description and opening for a deleted milestone. Each dialog is answered by
 * a callback that types and clicks as a user would, then returns the dialog's result. The outcome
 * is judged by reading the file back, so a change that reached memory alone would not pass. The
 * document starts with one milestone, "M".
 */
#include "wxgui/dialogs/milestone/view.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "support/file_contents.h"
#include "support/gregorian_dates.h"
#include "wxgui/components/colourselect.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/document_frame.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"
#include "wxgui/support/user_input.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>
#include <tuple>

namespace chronark {
namespace {

using testing::AnswerModal;
using testing::ExpectMessageBox;
using testing::gregorian;
using testing::SeenMessageBox;

// The first text field inside the window: the date entry of a date calendar's picker.
wxTextCtrl* first_text_field(wxWindow& window) {
    // The search goes depth first: a child is tested itself, then its descendants, before the next
    // sibling. A field nested in the first child therefore wins over a direct child that comes
    // later.
    for (wxWindow* child : window.GetChildren()) {
        if (auto* field = dynamic_cast<wxTextCtrl*>(child)) {
            return field;
        }
        if (auto* inner = first_text_field(*child)) {
            return inner;
        }
    }
    return nullptr;
}

class MilestoneEditorDialogTest : public ::testing::Test {
  protected:
    MilestoneEditorDialogTest() { setup_drassel(); }

    // Loads the document afresh from its file, so the result does not share objects with the one
    // on screen.
    std::vector<std::shared_ptr<Milestone>> milestones_on_disk() const {
        return document.read_back()->all_milestones();
    }

    // The milestone starts and ends on the same date. Its description is there so that one test
    // can find it and another can remove it.
    testing::DocumentFrame document{[](MemoryDB& db) {
        auto made = db.new_milestone(
            {.time_period = TimePeriod(gregorian(2024, 3, 1), gregorian(2024, 3, 1)), .text = "M"});
        made->set_description("kick-off");
        db.save_event(made);
    }};
};

TEST_F(MilestoneEditorDialogTest,
       ANewMilestoneTakesTheLastTypedLabelCharacterInTheMilestoneColour) {
    wxTEST_DIALOG(open_milestone_editor_for(document.frame()),
                  AnswerModal<EditMilestoneDialog>([](EditMilestoneDialog& dialog) {
                      // Under the modal hook the dialog is not put on screen by itself. It has to
                      // be shown, and the events pumped, before it can take focus and simulated
                      // input.
                      dialog.Show();
                      testing::pump_events();
                      EXPECT_EQ(dialog.GetTitle(), "Create Milestone");
                      EXPECT_EQ(dialog.get<ColourSelect>("colorpicker").GetValueAsRgbTuple(),
                                std::make_tuple(255, 255, 128));
                      auto& label = dialog.get<wxTextCtrl>("txt_label");
                      // The simulator sends keys to whichever window has the focus, so the label
                      // must hold it before any typing.
                      label.SetFocus();
                      testing::pump_events();
                      wxUIActionSimulator keys;
                      keys.Text("AB");
                      testing::pump_events();
                      // The label holds one character, the latest: "A" is entered first and then
                      // replaced by "B".
                      EXPECT_EQ(label.GetValue(), "B");
                      keys.Char(WXK_LEFT);
                      keys.Char(WXK_BACK);
                      testing::pump_events();
                      // Neither key is a character of its own: the field is not emptied.
                      EXPECT_EQ(label.GetValue(), "B");
                      keys.Text("C");
                      testing::pump_events();
                      EXPECT_EQ(label.GetValue(), "C");
                      testing::save_png(dialog, "milestone_editor_dialog");
                      testing::click(*dialog.FindWindow(wxID_OK));
                      // The OK handler has set the return code by now. Passing it on makes the
                      // caller see the result the click really produced.
                      return dialog.GetReturnCode();
                  }));
    const auto stored = milestones_on_disk();
    ASSERT_EQ(stored.size(), 2U);
    // The order of the stored milestones is not relied on: whichever is not "M" is the new one.
    const auto& made = stored[0]->get_text() == "M" ? stored[1] : stored[0];
    EXPECT_EQ(made->get_text(), "C");
    // A description that was never filled in is stored as absent, not as an empty string.
    EXPECT_EQ(made->get_description(), std::nullopt);
    EXPECT_EQ(made->get_default_color(), (Color{255, 255, 128}));
}

TEST_F(MilestoneEditorDialogTest, AnUnreadableDateIsRefusedAndTheDialogStaysOpen) {
    // Comparing the whole file before and after also catches a save that would leave the milestone
    // itself looking the same.
    const std::string before = testing::read_file(document.path());
    SeenMessageBox seen;
    bool still_open = false;
    wxTEST_DIALOG(open_milestone_editor_for(document.frame(), document.shown().find_event_with_id(
                                                                  document.shown_id("M"))),
                  AnswerModal<EditMilestoneDialog>([&](EditMilestoneDialog& dialog) {
                      dialog.Show();
                      testing::pump_events();
                      EXPECT_EQ(dialog.GetTitle(), "Edit Milestone");
                      EXPECT_EQ(dialog.get<wxTextCtrl>("txt_description").GetValue(), "kick-off");
                      wxTextCtrl* date = first_text_field(dialog.get<wxWindow>("dtp_time"));
                      if (date == nullptr) {
                          // The ASSERT macros need a function returning void, so the failure is
                          // recorded by hand, and the callback returns before the null pointer can
                          // be used.
                          ADD_FAILURE() << "no date field";
                          return wxID_CANCEL;
                      }
                      testing::type_over(*date, "rubbish");
                      testing::click(*dialog.FindWindow(wxID_OK));
                      // A return code other than wxID_OK after the click shows that the refusal
                      // did not end the dialog. Cancel then closes it without saving.
                      still_open = dialog.GetReturnCode() != wxID_OK;
                      testing::click(*dialog.FindWindow(wxID_CANCEL));
                      return wxID_CANCEL;
                  }),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.title, "Error");
    EXPECT_EQ(seen.message, "You can't save a milestone with an invalid date/time");
    EXPECT_TRUE(still_open);
    EXPECT_EQ(testing::read_file(document.path()), before);
}

TEST_F(MilestoneEditorDialogTest, AnEmptiedDescriptionIsStoredAsNone) {
    wxTEST_DIALOG(open_milestone_editor_for(document.frame(), document.shown().find_event_with_id(
                                                                  document.shown_id("M"))),
                  AnswerModal<EditMilestoneDialog>([](EditMilestoneDialog& dialog) {
                      dialog.Show();
                      auto& description = dialog.get<wxTextCtrl>("txt_description");
                      description.SetFocus();
                      // With the whole text selected, a single Delete empties the field.
                      description.SelectAll();
                      testing::pump_events();
                      wxUIActionSimulator keys;
                      keys.Char(WXK_DELETE);
                      testing::pump_events();
                      testing::click(*dialog.FindWindow(wxID_OK));
                      return dialog.GetReturnCode();
                  }));
    const auto stored = milestones_on_disk();
    // One milestone, not two: the edit replaced the stored item and did not add another.
    ASSERT_EQ(stored.size(), 1U);
    EXPECT_EQ(stored[0]->get_text(), "M");
    EXPECT_EQ(stored[0]->get_description(), std::nullopt);
}

TEST_F(MilestoneEditorDialogTest, NothingOpensForAMilestoneAnUndoTookAway) {
    const Id id = document.shown_id("M");
    // The pointer is taken before the deletion and keeps the milestone alive, so the editor is
    // handed an item that the document no longer contains.
    const auto shown = document.shown().find_event_with_id(id);
    document.edit([&](MemoryDB& db) { db.delete_event(id); });
    // A hook without expectations fails the test on any modal dialog shown until it goes out of
    // scope, so it must stand before the call.
    wxTestingModalHook no_dialog_expected;
    open_milestone_editor_for(document.frame(), shown);
}

}  // namespace
}  // namespace chronark
