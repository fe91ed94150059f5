/*
 * Opens the duplicate dialog for the selected event of a document on disk and checks what reaches
 * the file. The fixture stores one event called "trip", a test selects it, and a modal hook stands
 * in for the user by filling in the dialog and pressing a button. Results are read back from disk
 * or compared with the file's earlier content, so the checks do not depend on what the window
 * holds in memory. Further tests cover the cases in which the dialog must not open at all.
 */
#include "wxgui/dialogs/duplicateevent/view.h"

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "support/file_contents.h"
#include "support/gregorian_dates.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/document_frame.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"
#include "wxgui/support/user_input.h"

#include <gtest/gtest.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>

#include <fstream>
#include <string>
#include <vector>

namespace chronark {
namespace {

using testing::AnswerModal;
using testing::ExpectMessageBox;
using testing::gregorian;
using testing::SeenMessageBox;

class DuplicateEventDialogTest : public ::testing::Test {
  protected:
    DuplicateEventDialogTest() { setup_drassel(); }

    // The start times of the items on disk whose text is "trip", in time order.
    std::vector<Time> trips_on_disk() const {
        std::vector<Time> starts;
        for (const auto& item : document.read_back()->get_all_events()) {
            if (item->get_text() == "trip") {
                starts.push_back(item->get_time_period().start_time());
            }
        }
        // Sorting lets the tests compare against a fixed list, whatever order the database returns
        // the events in.
        std::sort(starts.begin(), starts.end());
        return starts;
    }

    // The event starts on 31 January at 10:00, a month end, so that monthly steps land on days
    // that some months lack.
    testing::DocumentFrame document{[](MemoryDB& db) {
        auto event = db.new_event(
            {.time_period = TimePeriod(gregorian(2024, 1, 31, 10), gregorian(2024, 1, 31, 11)),
             .text = "trip"});
        db.save_event(event);
    }};
};

// Three copies one month apart would fall on 31 February, 31 March and 31 April. Only the March
// date exists, so one copy is stored and the message counts the other two as missing.
TEST_F(DuplicateEventDialogTest, TypedMonthStepsFromAMonthEndStoreWhatExistsAndOneUndoTakesThem) {
    document.select("trip");
    SeenMessageBox seen;
    // The hook expects the dialog first and the message box second. A modal window that is not in
    // the list, or an expected one that does not appear, fails the test.
    wxTEST_DIALOG(open_duplicate_event_dialog_for_event(document.frame()),
                  AnswerModal<DuplicateEventDialog>([](DuplicateEventDialog& dialog) {
                      // The hook answers in place of the modal loop, so the dialog has to be shown
                      // and given events here before it can take typed input.
                      dialog.Show();
                      testing::pump_events();
                      auto& count = dialog.get<wxSpinCtrl>("sc_nbr_of_duplicates");
                      auto& periods = dialog.get<wxRadioBox>("rb_periods");
                      EXPECT_EQ(count.GetValue(), 1);
                      EXPECT_EQ(dialog.get<wxSpinCtrl>("sc_frequency").GetValue(), 1);
                      EXPECT_EQ(dialog.get<wxRadioBox>("rb_direction").GetSelection(),
                                duplicate_direction::FORWARD);
                      EXPECT_EQ(periods.GetSelection(), 0);
                      EXPECT_EQ(periods.GetString(2), "Month");
                      testing::type_over(count, "3");
                      periods.SetSelection(2);
                      testing::save_png(dialog, "duplicate_event_dialog");
                      testing::click(*dialog.FindWindow(wxID_OK));
                      // Hands back the code that the click on OK left in the dialog, so the caller
                      // sees the outcome of the real button.
                      return dialog.GetReturnCode();
                  }),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.title, "Error");
    EXPECT_EQ(seen.message, "2 Events not duplicated due to missing dates.");
    EXPECT_EQ(trips_on_disk(),
              (std::vector<Time>{gregorian(2024, 1, 31, 10), gregorian(2024, 3, 31, 10)}));

    // One undo is enough to remove what the dialog stored, and reading from disk shows that the
    // undo reaches the file too.
    document.undo();
    EXPECT_EQ(trips_on_disk(), (std::vector<Time>{gregorian(2024, 1, 31, 10)}));
}

TEST_F(DuplicateEventDialogTest, CancelStoresNothing) {
    document.select("trip");
    const std::string before = testing::read_file(document.path());
    wxTEST_DIALOG(open_duplicate_event_dialog_for_event(document.frame()),
                  AnswerModal<DuplicateEventDialog>([](DuplicateEventDialog& dialog) {
                      dialog.Show();
                      testing::type_over(dialog.get<wxSpinCtrl>("sc_nbr_of_duplicates"), "5");
                      testing::click(*dialog.FindWindow(wxID_CANCEL));
                      return wxID_CANCEL;
                  }));
    // Comparing the whole file content also catches a write that leaves the events themselves
    // unchanged.
    EXPECT_EQ(testing::read_file(document.path()), before);
}

TEST_F(DuplicateEventDialogTest, NothingOpensWithoutASelectionOrOnAReadOnlyDocument) {
    const std::string before = testing::read_file(document.path());
    {
        // A hook without expectations turns any modal window shown in this block into a failure.
        wxTestingModalHook no_dialog_expected;
        open_duplicate_event_dialog_for_event(document.frame());
        // The event is selected before the document becomes read-only, so the second call can be
        // stopped only by the read-only state and not by a missing selection.
        document.select("trip");
        document.shown().set_readonly();
        open_duplicate_event_dialog_for_event(document.frame());
    }
    EXPECT_EQ(testing::read_file(document.path()), before);
}

TEST_F(DuplicateEventDialogTest, ADocumentLockedByAnotherProcessWarnsAndOpensNothing) {
    document.select("trip");
    const std::string before = testing::read_file(document.path());
    // Taken away before the window closes, which would ask the gate again.
    struct LockFile {
        // Owning the path in a struct removes the lock file at the end of the test body, even when
        // an exception ends it early, and so before the fixture's document goes.
        std::filesystem::path path;
        ~LockFile() { std::filesystem::remove(path); }
    } lock{document.path().string() + ".lock"};
    // The stream is a temporary that closes at the end of this statement, so the lock is fully on
    // disk before the dialog is requested.
    std::ofstream(lock.path) << "someone\n1700000000\n1\n";
    SeenMessageBox seen;
    // Just the message box is expected here, so the duplicate dialog opening as well would fail
    // the test.
    wxTEST_DIALOG(open_duplicate_event_dialog_for_event(document.frame()),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.message, "The Chronark is Locked by someone else.\nTry again later");
    EXPECT_EQ(testing::read_file(document.path()), before);
}

}  // namespace
}  // namespace chronark
