/*
 * Runs the event editor from its entry functions, with real dialogs over a temporary copy of a
 * sample document, and compares what is left in memory and on disk. Each test hands wxTEST_DIALOG
 * the call that opens a dialog, together with the answers for the modal windows that follow, in
 * the order they come up. The actions type into fields and press buttons while the dialog is open;
 * further checks run once the entry function has returned. Reopening the file gives a second
 * document, which tells stored data from data that is merely in memory.
 */
#include "calendar/generic/timepicker/datetimepicker.h"
#include "calendar/generic/timepicker/periodpicker.h"
#include "canvas/data/memorydb/db.h"
#include "config/dotfile.h"
#include "db/db.h"
#include "db/utils.h"
#include "support/file_contents.h"
#include "support/gregorian_dates.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"
#include "utils/text.h"
#include "wxgui/components/categorychoice.h"
#include "wxgui/components/pickerwindows.h"
#include "wxgui/components/propertyeditors/alerteditor.h"
#include "wxgui/dialogs/duplicateevent/view.h"
#include "wxgui/dialogs/editcontainer/view.h"
#include "wxgui/dialogs/eventeditor/view.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/file_dialog.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"
#include "wxgui/support/user_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>

namespace chronark {
namespace {

using testing::press;

namespace fs = std::filesystem;
using testing::ExpectFileDialog;
using testing::ExpectMessageBox;
using testing::gregorian;
using ::testing::HasSubstr;
using ::testing::NiceMock;
using testing::pump_events;
using testing::SeenMessageBox;

// Runs the user's actions inside the editor the entry function shows, and answers what its
// last button left as the dialog's result.
testing::AnswerModal<EditEventDialog> in_editor(std::function<void(EditEventDialog&)> actions) {
    // The actions are captured by value, since this helper returns before wxTEST_DIALOG gets to
    // call the lambda.
    return testing::AnswerModal<EditEventDialog>([actions](EditEventDialog& dialog) {
        // The wx testing hook answers ShowModal in place of the real modal loop, so the dialog has
        // to be shown here, and its events pumped, before fields can take focus and input.
        dialog.Show();
        pump_events();
        actions(dialog);
        // The value returned here becomes ShowModal's result for the entry function. Any return
        // code other than wxID_OK is passed on as wxID_CANCEL, so an editor that refused its OK
        // counts as cancelled.
        return dialog.GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
    });
}

// Grants each edit and counts both calls, so a test can check that an edit that was let in is also
// ended, and ended once.
class OpenGate : public EditController {
  public:
    bool ok_to_edit() override {
        ++opened;
        return true;
    }
    void edit_ends() override { ++closed; }
    int opened = 0;
    int closed = 0;
};

// Brings the named page to the front before looking up a control on it, so that the control is
// visible when it is typed into or pressed. The page must be one of the notebook's own and must
// hold a window of that name; a window of another type makes the reference cast throw
// std::bad_cast.
template <class Window>
Window& on_page(EditEventDialog& dialog, const char* page, const char* name) {
    auto& notebook = dialog.get<wxNotebook>("notebook");
    auto& window = dialog.get<wxWindow>(page);
    notebook.SetSelection(static_cast<size_t>(notebook.FindPage(&window)));
    notebook.Refresh();
    notebook.Update();
    pump_events();
    return dynamic_cast<Window&>(*window.FindWindow(name));
}

class EventEditorEntryTest : public ::testing::Test {
  public:
    // googletest builds a new fixture for each test, so each one edits its own copy and the sample
    // document stays as it is. The event count is taken before any edit and later shows whether
    // one event or none was added.
    EventEditorEntryTest() {
        setup_drassel();
        fs::copy_file(fs::path(CHRONARK_TEST_DATA_DIR) / "chronark" / "rich-gregorian.chronark",
                      path);
        db = db_open(path.string(), storage_ui, nullptr);
        events_before = db->get_all_events().size();
    }

    // Loads the file anew instead of looking at db, so an event that was added in memory but not
    // written is not found.
    std::unique_ptr<MemoryDB> read_back() { return db_open(path.string(), storage_ui, nullptr); }
    // Compares the whole text and returns the first match, or nullptr when no event has it, which
    // the tests use to tell that nothing was stored.
    std::shared_ptr<Event> stored(MemoryDB& document, const std::string& text) {
        for (const auto& event : document.get_all_events()) {
            if (event->get_text() == text) {
                return event;
            }
        }
        return nullptr;
    }

    PeriodPicker& picker(EditEventDialog& dialog) {
        return dynamic_cast<PeriodPicker&>(dialog.get<PeriodPickerWindow>("period_picker"));
    }
    wxTextCtrl& date_field(TimePickerWindow& time) {
        return dynamic_cast<DateTimePicker&>(time).date_picker().text_field();
    }
    void type_period(EditEventDialog& dialog, const std::string& start, const std::string& end) {
        PeriodPicker& period = picker(dialog);
        testing::type_over(date_field(period.start_time()), start);
        // A click toggles the box, so it is clicked only while the period is hidden; with the
        // period already shown, a click would switch it off before the end is typed.
        if (!period.GetShowPeriod()) {
            testing::click(period.period_checkbox());
        }
        testing::type_over(date_field(period.end_time()), end);
    }

    // The order of these members matters: path and config are built from dir, so dir comes first.
    // Destruction runs backwards, so db goes before the storage_ui it was opened with and before
    // the directory of its file.
    testing::TempDir dir;
    fs::path path = dir / "copy.chronark";
    NiceMock<testing::MockStorageUi> storage_ui;
    Config config{ApplicationArguments((dir / "settings.cfg").string(), false, {})};
    std::unique_ptr<MemoryDB> db;
    std::size_t events_before = 0;
    OpenGate gate;
};

TEST_F(EventEditorEntryTest, ANewEventTypedInIsStoredOnOkAndCancelLeavesTheFileAlone) {
    const auto enter = [&](EditEventDialog& dialog) {
        testing::type_over(dialog.get<wxTextCtrl>("name"), "Team meeting");
        type_period(dialog, "2024-06-03", "2024-06-05");
        auto& category = dialog.get<CategoryChoice>("category_choice");
        const int home = category.FindString("Home <sweet>");
        // A failed ASSERT leaves just this lambda, not the whole test: OK is then not pressed,
        // in_editor reports a cancel, and the checks after the dialog fail too.
        ASSERT_NE(home, wxNOT_FOUND);
        category.SetSelection(home);
        // SetSelection sends no event in wx, so the choice is announced by hand, with the index a
        // real click would carry.
        wxCommandEvent chosen(wxEVT_CHOICE, category.GetId());
        chosen.SetInt(home);
        category.ProcessWindowEvent(chosen);

        press(on_page<wxButton>(dialog, "alert", "add"), wxID_ADD);
        testing::type_over(on_page<wxTextCtrl>(dialog, "alert", "alert_text"), "Bring slides");
        press(on_page<wxButton>(dialog, "hyperlink", "add"), wxID_ADD);
        testing::type_over(on_page<wxTextCtrl>(dialog, "hyperlink", "url"),
                           "https://example.org/agenda");
        auto& append = on_page<wxButton>(dialog, "hyperlink", "append");
        press(append, append.GetId());
        // Called for its side effect: it turns to the description page, which the screenshot then
        // shows, and leaves the text empty for the check on the stored description.
        on_page<wxWindow>(dialog, "description", "text");
        testing::save_png(dialog, "event_editor");
        press(dialog, wxID_OK);
    };
    wxTEST_DIALOG(open_create_event_editor(gate, nullptr, config, *db, gregorian(2024, 6, 1)),
                  in_editor(enter));
    EXPECT_EQ(gate.opened, 1);
    EXPECT_EQ(gate.closed, 1);

    auto document = read_back();
    ASSERT_EQ(document->get_all_events().size(), events_before + 1);
    const auto event = stored(*document, "Team meeting");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->get_time_period(), TimePeriod(gregorian(2024, 6, 3), gregorian(2024, 6, 5)));
    EXPECT_EQ(event->get_category_name(), "Home <sweet>");
    // The alert was added without typing a time. It is stored with 1 June, the start handed to the
    // entry function, not with the 3 June typed as the period's start.
    EXPECT_EQ(event->get_alert(), (Alert{gregorian(2024, 6, 1), "Bring slides"}));
    EXPECT_EQ(event->get_hyperlink(), "https://example.org/agenda");
    // An untouched description is stored as no value at all, not as an empty string.
    EXPECT_EQ(event->get_description(), std::nullopt);
    EXPECT_FALSE(event->is_subevent());

    // Taken after the first save, so the file that the cancelled edit must leave alone already
    // holds the new event.
    const std::string saved = testing::read_file(path);
    const auto change = [&](EditEventDialog& dialog) {
        EXPECT_EQ(dialog.GetName(), "Team meeting");
        testing::type_over(dialog.get<wxTextCtrl>("name"), "Renamed");
        testing::type_over(on_page<wxTextCtrl>(dialog, "description", "text"), "Some words");
        testing::click(dialog.get<wxCheckBox>("fuzzy_start_checkbox"));
        press(dialog, wxID_CANCEL);
    };
    // The editor gets the event from db, not the one found through read_back, which belongs to a
    // separate document.
    const auto in_memory = stored(*db, "Team meeting");
    ASSERT_NE(in_memory, nullptr);
    wxTEST_DIALOG(open_event_editor(gate, nullptr, config, *db, in_memory), in_editor(change));
    EXPECT_EQ(testing::read_file(path), saved);
    // Looked up by id, because the name is one of the things the cancelled edit typed over; a
    // search by the old text would find nothing had the change slipped through.
    const auto after = db->find_event_with_id(*in_memory->get_id());
    EXPECT_EQ(after->get_text(), "Team meeting");
    EXPECT_EQ(after->get_description(), std::nullopt);
    EXPECT_FALSE(after->get_fuzzy_start());
}

// Each refused entry: the message, the focus on the field, the dialog still open and
// nothing in memory or on disk.
struct RefusedEntry {
    const char* what;
    // Makes just the one entry bad. The loop types the name before it and presses OK after it, and
    // passes in the fixture for its picker helpers.
    std::function<void(EventEditorEntryTest&, EditEventDialog&)> enter;
    const char* message;
    // The window that holds the focus afterwards: the period picker or the alert page.
    const char* focused;
};

TEST_F(EventEditorEntryTest, RefusedEntriesKeepTheDialogOpenAndStoreNothing) {
    const RefusedEntry cases[] = {
        {"an end before the start",
         [](EventEditorEntryTest& test, EditEventDialog& dialog) {
             test.type_period(dialog, "2024-06-05", "2024-06-03");
         },
         "Start time can't be after end time", "period_picker"},
        {"an unreadable start",
         [](EventEditorEntryTest& test, EditEventDialog& dialog) {
             // No year has a 30 February, so the text has the shape of a date but can't be turned
             // into one.
             testing::type_over(test.date_field(test.picker(dialog).start_time()), "2024-02-30");
         },
         "Invalid start time", "period_picker"},
        {"an alert before the calendar's first day",
         [](EventEditorEntryTest&, EditEventDialog& dialog) {
             press(on_page<wxButton>(dialog, "alert", "add"), wxID_ADD);
             auto& alert = dialog.get<AlertEditor>("alert");
             auto& date =
                 dynamic_cast<DateTimePicker&>(*alert.FindWindow("time_picker")).date_picker();
             date.SetText(std::string(60, '9') + "-01-01");
             date.SetIsBc(true);
         },
         "The alert time can't be read", "alert"},
    };
    const std::string saved = testing::read_file(path);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Made anew for each row, so that a box recorded for the previous row can't satisfy the
        // checks of this one.
        SeenMessageBox seen;
        const auto act = [&](EditEventDialog& dialog) {
            testing::type_over(dialog.get<wxTextCtrl>("name"), "Refused");
            row.enter(*this, dialog);
            press(dialog, wxID_OK);
            EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
            EXPECT_TRUE(dialog.IsShown());
            wxWindow* focus = wxWindow::FindFocus();
            wxWindow& field = dialog.get<wxWindow>(row.focused);
            // The focus may sit on a control deep inside the field, such as the date text within
            // the period picker. The walk up the parents ends at the field, or at null when the
            // focus is elsewhere, and null fails the check below.
            while (focus != nullptr && focus != &field) {
                focus = focus->GetParent();
            }
            EXPECT_EQ(focus, &field);
            // The refused OK left the dialog open, so it is cancelled here to let the entry
            // function return.
            press(dialog, wxID_CANCEL);
        };
        // The editor's answer is listed first and the error box second, since the box comes up
        // while the editor's actions are still running.
        wxTEST_DIALOG(open_create_event_editor(gate, nullptr, config, *db, gregorian(2024, 6, 1)),
                      in_editor(act), ExpectMessageBox(wxID_OK, &seen));
        EXPECT_EQ(seen.title, "Error");
        EXPECT_THAT(seen.message, HasSubstr(row.message));
        EXPECT_EQ(db->get_all_events().size(), events_before);
        EXPECT_EQ(testing::read_file(path), saved);
    }
}

TEST_F(EventEditorEntryTest, AnIconFileThatIsNoImageIsRefusedOnItsPage) {
    testing::write_file(dir / "notes.png", "no image here");
    const std::string saved = testing::read_file(path);
    SeenMessageBox seen;
    const auto act = [&](EditEventDialog& dialog) {
        auto& open = on_page<wxButton>(dialog, "icon", "open");
        press(open, wxID_OPEN);
        EXPECT_EQ(wxWindow::FindFocus(), &open);
        EXPECT_TRUE(dialog.IsShown());
        press(dialog, wxID_CANCEL);
    };
    // Three modal windows in a row: the editor, the file dialog answered with the text file, and
    // the error box that turns it down. The last two open during the press of the icon page's
    // button.
    wxTEST_DIALOG(open_create_event_editor(gate, nullptr, config, *db), in_editor(act),
                  ExpectFileDialog((dir / "notes.png").string()), ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.message, "notes.png is not an image file that Chronark can read.");
    EXPECT_EQ(testing::read_file(path), saved);
}

TEST_F(EventEditorEntryTest, AStoredContainerOpensTheContainerEditor) {
    std::shared_ptr<Event> container;
    // With several containers in the sample the last one is taken; the assertion after the loop
    // guards against a sample that has none.
    for (const auto& event : db->get_all_events()) {
        if (event->is_container()) {
            container = event;
        }
    }
    ASSERT_NE(container, nullptr);
    std::string title;
    const auto answer = [&](EditContainerDialog& dialog) {
        title = dialog.GetTitle().utf8_string();
        return wxID_CANCEL;
    };
    // The only answer given is for EditContainerDialog, so the test fails if the ordinary event
    // editor opens for a container.
    wxTEST_DIALOG(open_event_editor(gate, nullptr, config, *db, container),
                  testing::AnswerModal<EditContainerDialog>(answer));
    EXPECT_EQ(title, "Edit Container");
    EXPECT_EQ(gate.closed, 1);
}

TEST_F(EventEditorEntryTest, SaveAndDuplicateStoresTheEventThenOffersToDuplicateIt) {
    bool offered = false;
    const auto act = [&](EditEventDialog& dialog) {
        testing::type_over(dialog.get<wxTextCtrl>("name"), "Copied");
        auto& duplicate = dialog.get<wxButton>("duplicate");
        press(duplicate, duplicate.GetId());
    };
    const auto answer = [&](DuplicateEventDialog&) {
        // Runs at the moment the duplicate dialog comes up, so it becomes true only if the event
        // is in db by then. Cancelling the duplication must not take that event back, which the
        // read from disk checks.
        offered = stored(*db, "Copied") != nullptr;
        return wxID_CANCEL;
    };
    wxTEST_DIALOG(open_create_event_editor(gate, nullptr, config, *db, gregorian(2024, 6, 1)),
                  in_editor(act), testing::AnswerModal<DuplicateEventDialog>(answer));
    EXPECT_TRUE(offered);
    EXPECT_NE(stored(*read_back(), "Copied"), nullptr);
}

TEST_F(EventEditorEntryTest, BlankTextAndAMegabyteDescriptionAreStoredAsTheyRead) {
    std::string description;
    // Each round adds 64 bytes, so 16384 rounds reach exactly 1048576; with the closing "end" the
    // description is 1048579 bytes long.
    while (description.size() < 1024 * 1024) {
        description += std::string(63, 'x') + "\n";
    }
    description += "end";
    const auto act = [&](EditEventDialog& dialog) {
        testing::type_over(dialog.get<wxTextCtrl>("name"), "   ");
        // The extra line break goes into the field but not into the expected value: the stored
        // description must end at "end".
        on_page<wxTextCtrl>(dialog, "description", "text").ChangeValue(description + "\n");
        press(dialog, wxID_OK);
    };
    wxTEST_DIALOG(open_create_event_editor(gate, nullptr, config, *db, gregorian(2024, 7, 1)),
                  in_editor(act));
    auto document = read_back();
    ASSERT_EQ(document->get_all_events().size(), events_before + 1);
    std::shared_ptr<Event> added;
    for (const auto& event : document->get_all_events()) {
        // The event's text is blank and can't identify it, so it is found by the length of its
        // description. Comparing sizes first also keeps a mismatch from printing a megabyte for
        // each event.
        if (event->get_description() && event->get_description()->size() == description.size()) {
            added = event;
        }
    }
    ASSERT_NE(added, nullptr);
    // The three typed spaces come back as an empty text.
    EXPECT_EQ(added->get_text(), "");
    EXPECT_EQ(added->get_description(), description);
}

}  // namespace
}  // namespace chronark
