/*
 * Drives the File menu of a real main window from the chosen item to the files on disk. Commands
 * are sent to the menu that holds them, and the dialogs they raise are answered by expectation
 * objects listed in the order the dialogs appear. The fixture keeps settings and documents in one
 * temporary folder, so that a test can compare what the window shows with what was written. A test
 * calls open() before it touches the window, and close() followed by open() plays a second run on
 * the same settings. Events are pumped between action and check, because much of the window's
 * reaction happens in the event loop.
 */
#include "wxgui/frames/mainframe/menus/filemenu.h"

#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "config/dotfile.h"
#include "config/menuids.h"
#include "db/chosenpath.h"
#include "db/db.h"
#include "db/utils.h"
#include "support/file_contents.h"
#include "support/file_permissions.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"
#include "utils/text.h"
#include "wxgui/components/feedbacktext.h"
#include "wxgui/components/filechooser.h"
#include "wxgui/dialogs/filenewdialog/view.h"
#include "wxgui/dialogs/importevents/view.h"
#include "wxgui/dialogs/importics/view.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/frames/mainframe/mainpanel.h"
#include "wxgui/frames/mainframe/menus/menucontroller.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/file_dialog.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::ExpectFileDialog;
using testing::ExpectMessageBox;
using ::testing::HasSubstr;
using testing::SeenMessageBox;
using ::testing::StartsWith;

// Answers the new-chronark dialog with the kind at the index.
class ChooseKind : public wxExpectModalBase<FileNewDialog> {
  public:
    // The index counts both the rows of the dialog's list and the entries of new_chronark_kinds(),
    // which OnInvoked() checks to be in the same order.
    explicit ChooseKind(int index) : index_(index) {}

  protected:
    int OnInvoked(FileNewDialog* dialog) const override {
        dialog->SelectItem(index_);
        // The label and list are read after the event loop has run, so that a selection handled
        // through events has taken effect.
        testing::pump_events();
        EXPECT_EQ(dialog->GetSelection()->text, new_chronark_kinds()[index_].text);
        // Wrapped to the width of the box.
        EXPECT_EQ(replace_all(dialog->get<wxStaticText>("description").GetLabel().utf8_string(),
                              "\n", " "),
                  new_chronark_kinds()[index_].description);
        EXPECT_EQ(dialog->get<wxListBox>("type_list").GetSelection(), index_);
        // The value returned here becomes the result of ShowModal(), without the dialog running a
        // modal loop of its own.
        return wxID_OK;
    }

  private:
    int index_;
};

// Answers the import dialog: writes the path into its chooser as typing would, waits
// until the preview has run and presses OK.
class ImportFrom : public wxExpectModalBase<ImportEventsDialog> {
  public:
    // OnInvoked() is const and its result is the button, so the preview's text leaves through the
    // pointer. The string must outlive the wxTEST_DIALOG call.
    ImportFrom(std::string path, std::string* feedback)
        : path_(std::move(path)), feedback_(feedback) {}

  protected:
    int OnInvoked(ImportEventsDialog* dialog) const override {
        auto& text = dialog->get<FeedbackText>("feedback_text");
        // The starting text is pinned because the wait below takes any other text as the sign that
        // the preview has run.
        EXPECT_EQ(text.GetLabel(), "File does not exist.");
        dialog->get<FileChooser>("file_chooser").SetFilePath(path_);
        // If the wait gives up, the old text is what lands in the caller's string, and the
        // caller's own comparison of the feedback then fails.
        testing::pump_events_until([&] { return text.GetLabel() != "File does not exist."; });
        *feedback_ = text.GetLabel().utf8_string();
        testing::save_png(*dialog, "import_events_dialog");
        // No modal loop runs under the hook, so the press is delivered as an event and the
        // dialog's own OK handler does the work.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog->ProcessWindowEvent(ok);
        // Unless the handler has ended the dialog with wxID_OK, the command sees a Cancel, so a
        // refused file is not imported by force of the test's answer.
        return dialog->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
    }

  private:
    std::string path_;
    std::string* feedback_;
};

// Answers the iCalendar options with the location box ticked and the other options left as the
// dialog set them. The tests using it expect the calendar's events afterwards, so wxID_CLOSE is an
// accepting answer here.
class AnswerIcs : public wxExpectModalBase<ImportIcsDialog> {
  protected:
    int OnInvoked(ImportIcsDialog* dialog) const override {
        // SetValue() sends no checkbox event, so the choice counts through the box's state and not
        // through a click handler.
        dialog->get<wxCheckBox>("import_location").SetValue(true);
        return wxID_CLOSE;
    }
};

// The main window on settings of its own in a temporary folder, with a copy of a document
// rich in events beside them; the File menu's commands are chosen as a click would.
class FileMenuTest : public ::testing::Test {
  protected:
    // The paths are members and so are ready before this body runs. The copy throws when the
    // source is missing, which fails the test before a window exists.
    FileMenuTest() {
        setup_drassel();
        fs::copy_file(data_ / "rich-gregorian.chronark", rich_);
    }
    // The destructor's body runs before the members are destroyed, so the window writes its
    // settings while the temporary folder is still there.
    ~FileMenuTest() override { close(); }

    // Starts the window as a run of the program would, with the files standing for command line
    // arguments. An earlier window has to be closed first, since frame_ follows just the newest
    // one. The builder lets a test add menus of its own.
    MainFrame& open(std::vector<std::string> files = {}, const MenuBarBuilder& menus = {}) {
        frame_ =
            new MainFrame(ApplicationArguments(settings_.string(), false, std::move(files)), menus);
        frame_->Show();
        testing::pump_events();
        return *frame_;
    }
    // Any box the closing shows is a failure.
    void close() {
        // The weak reference is null once the window is gone, so this does nothing after the Exit
        // command or a second call.
        if (frame_) {
            wxTestingModalHook no_dialog(__FILE__, __LINE__, __func__);
            frame_->Close();
            // Closing a top-level window puts its deletion off to the event loop. Without the pump
            // frame_ would still be set and a following open() would overlap the old window.
            testing::pump_events();
        }
    }

    // The event goes to the item's menu, then to the window.
    void choose(int id) {
        wxMenu* menu = nullptr;
        // FindItem() searches submenus too and stores the menu that directly holds the item. An
        // ASSERT leaves just this helper, so the calling test goes on after a failure.
        ASSERT_NE(frame_->GetMenuBar()->FindItem(id, &menu), nullptr) << id;
        // SendEvent() does not look at the enabled state, so without this check a greyed item
        // would run although a click could not reach it.
        ASSERT_TRUE(enabled(id)) << id;
        menu->SendEvent(id);
    }
    bool enabled(int id) { return frame_->GetMenuBar()->IsEnabled(id); }
    std::string shown() { return frame_->GetChronarkPath().value_or("none"); }
    // Opens the path through the Open dialog.
    void open_through_dialog(const fs::path& path) {
        // The macro fails both on a dialog that was not expected and on an expected one that did
        // not appear.
        wxTEST_DIALOG(choose(ID_OPEN), ExpectFileDialog(path.string()));
    }

    // Looks the submenu up by its visible text in the first menu of the bar, with mnemonics and
    // shortcuts stripped. Returns null when there is no such item.
    wxMenu* recent_submenu() {
        wxMenu* file = frame_->GetMenuBar()->GetMenu(0);
        for (size_t i = 0; i < file->GetMenuItemCount(); ++i) {
            wxMenuItem* item = file->FindItemByPosition(i);
            if (item->GetItemLabelText() == "Open Recent") {
                return item->GetSubMenu();
            }
        }
        return nullptr;
    }
    // Labels from top to bottom, which for this menu means from the newest document to the oldest.
    std::vector<std::string> recent_labels() {
        std::vector<std::string> labels;
        wxMenu* recent = recent_submenu();
        for (size_t i = 0; i < recent->GetMenuItemCount(); ++i) {
            labels.push_back(recent->FindItemByPosition(i)->GetItemLabelText().utf8_string());
        }
        return labels;
    }
    // The form shared by the window title and the recent entries: "rich.chronark" in the folder
    // /tmp/a gives "rich.chronark (/tmp/a)".
    std::string in_folder(const std::string& name) {
        return name + " (" + dir_.path().string() + ")";
    }

    // Loads the file into a second database, so the count tells what was saved and not what the
    // window holds in memory.
    static std::size_t events_on_disk(const fs::path& path) {
        ::testing::NiceMock<testing::MockStorageUi> ui;
        return db_open(path.string(), ui)->get_all_events().size();
    }

    const fs::path data_ = fs::path(CHRONARK_TEST_DATA_DIR) / "chronark";
    // Declared before settings_ and rich_, whose initializers use it; members are initialized in
    // the order of declaration.
    testing::TempDir dir_;
    const fs::path settings_ = dir_ / "settings.cfg";
    const fs::path rich_ = dir_ / "rich.chronark";
    // The window deletes itself, so the fixture does not own it. The reference turns null at that
    // moment, which close() and the exit tests rely on.
    wxWeakRef<MainFrame> frame_;
};

TEST_F(FileMenuTest, BeforeAnyDocumentOnlyTheCommandsWithoutOneAreEnabled) {
    open();
    wxMenuBar& bar = *frame_->GetMenuBar();
    EXPECT_EQ(bar.GetMenuLabel(0), "&File");
    EXPECT_EQ(bar.GetLabel(ID_NEW), "New...\tCtrl+N");
    EXPECT_EQ(bar.GetLabel(ID_OPEN), "Open...\tCtrl+O");
    EXPECT_EQ(bar.GetLabel(ID_EXIT), "Exit\tCtrl+X");
    EXPECT_EQ(bar.GetLabel(ID_SAVEAS), "Save As...");
    // GetAccel() returns a new object that the caller must delete. It shows that the label's text
    // was parsed into a working key, which the label alone does not.
    std::unique_ptr<wxAcceleratorEntry> accelerator(bar.FindItem(ID_OPEN)->GetAccel());
    ASSERT_NE(accelerator, nullptr);
    EXPECT_EQ(accelerator->GetKeyCode(), 'O');
    EXPECT_EQ(accelerator->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(bar.GetHelpString(ID_NEW), "Create a new chronark");

    EXPECT_TRUE(enabled(ID_NEW) && enabled(ID_OPEN) && enabled(ID_EXIT));
    EXPECT_FALSE(enabled(ID_SAVEAS));
    EXPECT_FALSE(enabled(ID_IMPORT));
    // The submenu is present from the start, even with nothing to list.
    ASSERT_NE(recent_submenu(), nullptr);
    EXPECT_EQ(recent_submenu()->GetMenuItemCount(), 0u);

    // Every item's shortcut reaches the settings file when the window closes.
    close();
    const std::string settings = testing::read_file(settings_);
    EXPECT_THAT(settings, HasSubstr("\nshortcut_file_new = Ctrl+N\n"));
    // An item without a shortcut is written as well, with an empty value. The leading newline in
    // these patterns ties the name to the start of a line.
    EXPECT_THAT(settings, HasSubstr("\nshortcut_save_as = \n"));
    EXPECT_THAT(settings, HasSubstr("\nshortcut_exit = Ctrl+X\n"));
}

TEST_F(FileMenuTest, TheShortcutsComeFromTheSettingsAndTheFirstItemKeepsAContestedOne) {
    // Open is given Ctrl+N, which New already has by default. New comes first in the menu and
    // keeps it, so Open ends up with no key at all.
    testing::write_file(settings_,
                        "[DEFAULT]\nshortcut_exit = Alt+Ctrl+Q\nshortcut_file_open = Ctrl+N\n"
                        "shortcut_import = F5\n");
    open();
    wxMenuBar& bar = *frame_->GetMenuBar();
    EXPECT_EQ(bar.GetLabel(ID_EXIT), "Exit\tAlt+Ctrl+Q");
    EXPECT_EQ(bar.GetLabel(ID_NEW), "New...\tCtrl+N");
    EXPECT_EQ(bar.GetLabel(ID_OPEN), "Open...");
    EXPECT_EQ(bar.GetLabel(ID_IMPORT), "Import events...\tF5");
    close();
    const std::string settings = testing::read_file(settings_);
    // The lost shortcut is written back as "+", so the contested Ctrl+N is no longer in the
    // settings for Open.
    EXPECT_THAT(settings, HasSubstr("\nshortcut_file_open = +\n"));
    EXPECT_THAT(settings, HasSubstr("\nshortcut_exit = Alt+Ctrl+Q\n"));
}

// Items of the later menus, registered as those menus will: the rules follow every shown
// document, every selection (through the redraw it causes) and read-only mode.
TEST_F(FileMenuTest, TheEnablingFollowsTheDocumentTheSelectionAndReadOnly) {
    // The builder registers one item under each rule: Find needs a document, while Edit needs a
    // writable one and, as the checks below show, a selected event.
    open({}, [](MainFrame& frame, wxMenuBar& bar) {
        auto* menu = new wxMenu;
        frame.menu_controller().add_menu_requiring_chronark(menu->Append(ID_FIND, "Find"));
        frame.menu_controller().add_menu_requiring_writable_chronark(
            menu->Append(ID_EDIT_EVENT, "Edit Selected Event..."));
        bar.Append(menu, "&Test");
    });
    EXPECT_FALSE(enabled(ID_FIND));
    EXPECT_FALSE(enabled(ID_EDIT_EVENT));

    open_through_dialog(rich_);
    EXPECT_TRUE(enabled(ID_FIND));
    EXPECT_FALSE(enabled(ID_EDIT_EVENT));

    // This changes the view properties alone. The item is enabled by the redraw that follows,
    // hence the wait in place of a direct check.
    frame_->view_properties().set_selected(*frame_->chronark()->get_all_events().front());
    EXPECT_TRUE(testing::pump_events_until([this] { return enabled(ID_EDIT_EVENT); }));

    // The event stays selected, so read-only mode alone disables the edit item. Find and Save As
    // do not change the shown document and stay enabled. No pump is needed for this change.
    frame_->controller().set_chronark_in_readonly_mode();
    EXPECT_FALSE(enabled(ID_EDIT_EVENT));
    EXPECT_TRUE(enabled(ID_FIND));
    EXPECT_TRUE(enabled(ID_SAVEAS));
}

TEST_F(FileMenuTest, OpenShowsTheChosenDocumentAndListsItFirst) {
    open();
    open_through_dialog(rich_);
    EXPECT_EQ(shown(), rich_.string());
    EXPECT_EQ(frame_->GetTitle(), in_folder("rich.chronark") + " - Chronark");
    EXPECT_THAT(recent_labels(), ElementsAre(in_folder("rich.chronark")));
    EXPECT_TRUE(enabled(ID_SAVEAS));
    EXPECT_TRUE(enabled(ID_IMPORT));
    testing::save_png(*frame_, "main_frame_with_menu_bar");

    // Cancel changes nothing.
    wxTEST_DIALOG(choose(ID_OPEN), ExpectFileDialog((dir_ / "other").string(), wxID_CANCEL));
    EXPECT_EQ(shown(), rich_.string());
}

// Opening a calendar file asks the iCalendar options each time; the calendar is shown
// read-only and nothing is written beside it.
TEST_F(FileMenuTest, OpenOfACalendarFileAsksItsOptionsAndShowsItReadOnly) {
    open();
    const fs::path ics = dir_ / "rich.ics";
    fs::copy_file(fs::path(CHRONARK_TEST_DATA_DIR) / "ics/rich.ics", ics);
    // The expectations are used up in order: the file dialog comes first, then the options.
    wxTEST_DIALOG(choose(ID_OPEN), ExpectFileDialog(ics.string()), AnswerIcs());
    EXPECT_EQ(shown(), ics.string());
    EXPECT_TRUE(frame_->chronark()->is_read_only());
    EXPECT_FALSE(frame_->chronark()->get_all_events().empty());
    // Closed before the files are compared, so that anything written on closing would be seen too.
    close();
    EXPECT_EQ(testing::read_file(ics),
              testing::read_file(fs::path(CHRONARK_TEST_DATA_DIR) / "ics/rich.ics"));
    // The three entries are the settings file, the copied document and the calendar. A lock or a
    // converted copy would make a fourth.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 3);
}

TEST_F(FileMenuTest, OpenRecentHoldsTheFiveNewestFirstAndKeepsThemAcrossRuns) {
    open();
    // Six documents for five places: f1 is pushed out when f6 is opened.
    for (int i = 1; i <= 6; ++i) {
        const fs::path path = dir_ / ("f" + std::to_string(i) + ".chronark");
        fs::copy_file(rich_, path);
        open_through_dialog(path);
    }
    EXPECT_THAT(recent_labels(), ElementsAre(in_folder("f6.chronark"), in_folder("f5.chronark"),
                                             in_folder("f4.chronark"), in_folder("f3.chronark"),
                                             in_folder("f2.chronark")));
    wxMenu* recent = recent_submenu();
    // Position 2 in f6, f5, f4, f3, f2 is f4. Opening it moves it to the front, giving f4, f6, f5,
    // f3, f2.
    recent->SendEvent(recent->FindItemByPosition(2)->GetId());
    EXPECT_EQ(shown(), (dir_ / "f4.chronark").string());
    EXPECT_EQ(recent_labels().front(), in_folder("f4.chronark"));

    // An entry whose file has gone says so and leaves the shown document.
    fs::remove(dir_ / "f2.chronark");
    SeenMessageBox seen;
    // After that move position 4 is f2, the removed file. The menu pointer taken earlier is used
    // again, so the test depends on the submenu being refilled in place.
    wxTEST_DIALOG(recent->SendEvent(recent->FindItemByPosition(4)->GetId()),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.message, "File '" + (dir_ / "f2.chronark").string() + "' does not exist.");
    EXPECT_EQ(shown(), (dir_ / "f4.chronark").string());

    // The next run lists them again and opens the newest.
    close();
    open();
    // The entry of the removed file still counts among the five, as a failed opening does not drop
    // it.
    EXPECT_EQ(recent_labels().size(), 5u);
    EXPECT_EQ(shown(), (dir_ / "f4.chronark").string());
}

TEST_F(FileMenuTest, SaveAsPlanWritesPlanDotChronarkAndAsksWhenItExists) {
    open({rich_.string()});
    const auto events = frame_->chronark()->get_all_events().size();
    // The name is typed without an extension and the command adds it, so "plan" becomes
    // plan.chronark.
    wxTEST_DIALOG(choose(ID_SAVEAS), ExpectFileDialog((dir_ / "plan").string()));
    const fs::path plan = dir_ / "plan.chronark";
    EXPECT_EQ(shown(), plan.string());
    EXPECT_EQ(frame_->GetTitle(), in_folder("plan.chronark") + " - Chronark");
    EXPECT_EQ(events_on_disk(plan), events);
    EXPECT_EQ(recent_labels().front(), in_folder("plan.chronark"));
    // The old file keeps the view displayed when Save As was chosen.
    EXPECT_THAT(testing::read_file(rich_), HasSubstr("<displayed_period>"));
    EXPECT_FALSE(fs::exists(rich_.string() + ".lock"));

    // From the first document again, onto the name that now exists: No keeps it.
    open_through_dialog(rich_);
    // The target now holds a different, empty document. After No its text must be the same, and
    // after Yes its event count must be that of the shown document.
    testing::write_file(plan, testing::read_file(data_ / "empty.chronark"));
    SeenMessageBox seen;
    wxTEST_DIALOG(choose(ID_SAVEAS), ExpectFileDialog((dir_ / "plan").string()),
                  ExpectMessageBox(wxID_NO, &seen));
    EXPECT_EQ(seen.message, "File '" + plan.string() + "' exists. Overwrite?");
    EXPECT_EQ(testing::read_file(plan), testing::read_file(data_ / "empty.chronark"));
    EXPECT_EQ(shown(), rich_.string());

    // Yes replaces it.
    wxTEST_DIALOG(choose(ID_SAVEAS), ExpectFileDialog((dir_ / "plan").string()),
                  ExpectMessageBox(wxID_YES, &seen));
    EXPECT_EQ(events_on_disk(plan), events);
    EXPECT_EQ(shown(), plan.string());
}

// The directory kind's chooser (whose answer the toolkit gives only when a person presses
// its button) is covered by the controller's test.
TEST_F(FileMenuTest, NewCreatesADocumentOfEachFileKind) {
    open();
    // Indexed by the kind's place in the dialog. Index 3 is the directory kind, which the loop
    // skips, so its entry is just a filler.
    const std::vector<std::string> calendars = {"gregoriantime",   "numtime",   "dectime", "",
                                                "bosparaniantime", "pharaonic", "coptic"};
    for (int kind = 0; kind < 7; ++kind) {
        // Adds the kind to each failure message, since the checks are the same in every round.
        SCOPED_TRACE(kind);
        if (kind == 3) {
            continue;
        }
        const fs::path typed = dir_ / ("new" + std::to_string(kind));
        wxTEST_DIALOG(choose(ID_NEW), ChooseKind(kind), ExpectFileDialog(typed.string()));
        EXPECT_EQ(shown(), typed.string() + ".chronark");
        EXPECT_EQ(frame_->chronark()->get_time_type().name(), calendars[kind]);
        EXPECT_TRUE(frame_->chronark()->get_all_events().empty());
        EXPECT_TRUE(frame_->main_panel().ChronarkPanelVisible());
    }
    // A new document is first written at its first change, or when another is opened.
    EXPECT_TRUE(fs::exists(dir_ / "new5.chronark"));
    // Kind 6 is the last one created and has not been changed, so its file is still missing. new5
    // was written when new6 took its place.
    EXPECT_FALSE(fs::exists(dir_ / "new6.chronark"));
}

TEST_F(FileMenuTest, NewOntoAnExistingDocumentOpensItUnchanged) {
    open();
    const std::string before = testing::read_file(rich_);
    SeenMessageBox seen;
    // The chosen kind is numtime, but "rich" leads to rich.chronark, which exists and is
    // Gregorian. The existing document wins and the chosen kind is dropped after a notice.
    wxTEST_DIALOG(choose(ID_NEW), ChooseKind(1), ExpectFileDialog((dir_ / "rich").string()),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.title, "Information");
    EXPECT_EQ(shown(), rich_.string());
    EXPECT_EQ(frame_->chronark()->get_time_type().name(), "gregoriantime");
    EXPECT_EQ(testing::read_file(rich_), before);
}

TEST_F(FileMenuTest, ImportMergesADocumentAndAnIcsFileIntoTheShownOneAsOneUndoStepEach) {
    open({rich_.string()});
    const auto events = frame_->chronark()->get_all_events().size();
    std::string feedback;
    wxTEST_DIALOG(choose(ID_IMPORT),
                  ImportFrom((data_ / "rich-gregorian.chronark").string(), &feedback));
    EXPECT_EQ(feedback, std::to_string(events) + " events will be imported.");
    // The imported file is the one rich_ was copied from. Nothing is merged as a duplicate, so n
    // events become 2n.
    EXPECT_EQ(events_on_disk(rich_), 2 * events);
    EXPECT_FALSE(fs::exists(rich_.string() + ".lock"));

    const fs::path ics = fs::path(CHRONARK_TEST_DATA_DIR) / "ics/rich.ics";
    wxTEST_DIALOG(choose(ID_IMPORT), ImportFrom(ics.string(), &feedback), AnswerIcs());
    EXPECT_THAT(feedback, HasSubstr(" events will be imported."));
    // The number of events in the calendar is left open; it is enough that some were added.
    EXPECT_GT(events_on_disk(rich_), 2 * events);

    const auto undo = [this] {
        // Undo writes the file, as the counts below show, so it goes through the edit controller
        // like any other edit.
        safe_locking(frame_->edit_controller(), [this] { frame_->chronark()->undo(); });
    };
    // The newest import is undone first: the calendar's events go and 2n remain, then the
    // document's go and n remain.
    undo();
    EXPECT_EQ(events_on_disk(rich_), 2 * events);
    undo();
    EXPECT_EQ(events_on_disk(rich_), events);
}

TEST_F(FileMenuTest, ExitClosesTheWindowAndWritesTheSettings) {
    open({rich_.string()});
    choose(ID_EXIT);
    // The window's deferred deletion happens in this pump, after which the weak reference is null.
    testing::pump_events();
    EXPECT_FALSE(frame_);
    // A document named on the command line enters the recent files just like one opened from the
    // menu.
    EXPECT_THAT(testing::read_file(settings_), HasSubstr("recent_files = " + rich_.string()));
}

// The keys reach the menu's items through their labels; each dialog shown is answered with
// Cancel, so that only the exit changes anything.
TEST_F(FileMenuTest, TheShortcutsRunTheCommands) {
    open({rich_.string()});
    // Simulated keys go to whichever window has the focus on the desktop, so the frame has to be
    // in front first.
    frame_->Raise();
    frame_->SetFocus();
    testing::pump_events();
    wxUIActionSimulator keys;
    const auto press = [&keys](int key) {
        keys.Char(key, wxMOD_CONTROL);
        testing::pump_events();
    };
    wxTEST_DIALOG(press('o'), wxExpectModal<wxFileDialog>(wxString(), wxID_CANCEL));
    wxTEST_DIALOG(press('n'), wxExpectDismissableModal<FileNewDialog>(wxID_CANCEL));
    EXPECT_EQ(shown(), rich_.string());

    press('x');
    // The key travels through the platform's own event queue, so a single pump may not be enough
    // to see the window go.
    testing::pump_events_until([this] { return !frame_; });
    EXPECT_FALSE(frame_);
    EXPECT_THAT(testing::read_file(settings_), HasSubstr("shortcut_exit = Ctrl+X"));
}

TEST_F(FileMenuTest, BadInputIsReportedAndTheShownDocumentStays) {
    open({rich_.string()});
    const auto events = frame_->chronark()->get_all_events().size();
    // Checks the window and the file separately, since an error could spoil one and leave the
    // other. It reads frame_ anew on each call and so works after a reopening too.
    const auto unchanged = [&] {
        EXPECT_EQ(shown(), rich_.string());
        EXPECT_EQ(frame_->chronark()->get_all_events().size(), events);
        EXPECT_EQ(events_on_disk(rich_), events);
    };

    // A damaged document.
    const fs::path damaged = dir_ / "damaged.chronark";
    testing::write_file(damaged, "<chronark><version>1.0");
    SeenMessageBox seen;
    // No declines the details, so no second dialog follows that would need an answer.
    wxTEST_DIALOG(choose(ID_OPEN), ExpectFileDialog(damaged.string()),
                  ExpectMessageBox(wxID_NO, &seen));
    EXPECT_EQ(seen.title, "Error");
    EXPECT_THAT(seen.message, StartsWith("Unable to open chronark '" + damaged.string() + "'."));
    EXPECT_THAT(seen.message, HasSubstr("Show more details?"));
    unchanged();
    EXPECT_EQ(testing::read_file(damaged), "<chronark><version>1.0");

    // A document of another calendar into Import.
    std::string feedback;
    wxTEST_DIALOG(choose(ID_IMPORT),
                  ImportFrom((data_ / "rich-bosparanian.chronark").string(), &feedback));
    EXPECT_EQ(feedback, "The selected chronark has a different time type.");
    unchanged();

    // A path that is not UTF-8 text, named on the command line (the toolkit's file dialog
    // takes no such name from a test).
    const fs::path foreign = dir_ / "caf\xe9.chronark";
    fs::copy_file(rich_, foreign);
    close();
    open({foreign.string()});
    // The path keeps its raw byte, while the title may show a substitute for it, which is why the
    // title is matched with a pattern.
    EXPECT_EQ(shown(), foreign.string());
    EXPECT_EQ(frame_->chronark()->get_all_events().size(), events);
    EXPECT_THAT(frame_->GetTitle().utf8_string(),
                ::testing::MatchesRegex("caf.+\\.chronark \\(.*\\) - Chronark"));
    // The recent files keep only names the settings can hold.
    EXPECT_THAT(recent_labels(), ElementsAre(in_folder("rich.chronark")));
    close();
    open({rich_.string()});
    unchanged();

    // Save As into a folder this process may not write.
    const fs::path closed = dir_ / "closed";
    fs::create_directory(closed);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
    {
        // Permission bits do not stop a process running as root, so obey is held around the one
        // step that has to be refused.
        testing::ObeyFilePermissions obey;
        wxTEST_DIALOG(choose(ID_SAVEAS), ExpectFileDialog((closed / "copy").string()),
                      ExpectMessageBox(wxID_OK, &seen));
    }
    EXPECT_EQ(seen.title, "Error");
    EXPECT_THAT(seen.message, HasSubstr((closed / "copy.chronark").string()));
    // The failed save leaves neither a partial file nor a lock behind.
    EXPECT_TRUE(fs::is_empty(closed));
    EXPECT_EQ(shown(), rich_.string());
    EXPECT_EQ(frame_->chronark()->get_all_events().size(), events);

    // A folder this process may not read, opened from the recent files.
    const fs::path unreadable = dir_ / "unreadable";
    fs::create_directory(unreadable);
    fs::copy_file(rich_, unreadable / "inside.chronark");
    fs::permissions(unreadable, fs::perms::none);
    frame_->config().append_recently_opened(unreadable.string());
    // Adding to the settings does not change the menu, so it is refilled here, which puts the
    // folder at position 0.
    frame_->UpdateOpenRecentSubmenu();
    {
        testing::ObeyFilePermissions obey;
        wxMenu* recent = recent_submenu();
        wxTEST_DIALOG(recent->SendEvent(recent->FindItemByPosition(0)->GetId()),
                      ExpectMessageBox(wxID_NO, &seen));
    }
    // Given back so that the temporary folder can be emptied when the test ends.
    fs::permissions(unreadable, fs::perms::owner_all);
    EXPECT_EQ(seen.message, "Unable to open chronark '" + unreadable.string() +
                                "'.\n\nUnable to read from filename '" + unreadable.string() +
                                "'.\n\nPermission denied\n\nShow more details?");
    unchanged();

    // A document that another instance is editing: no edit starts.
    testing::write_file(rich_.string() + ".lock", "someone\n1\n2");
    // Taken just before the two refused commands, to show below that neither of them stores the
    // view or anything else in this file.
    const std::string with_view = testing::read_file(rich_);
    // The warning is the one dialog expected, so the import dialog must not open at all.
    wxTEST_DIALOG(choose(ID_IMPORT), ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.message, LOCKED_WARNING);
    // Save As onto it is refused as well.
    fs::copy_file(rich_, dir_ / "busy.chronark");
    testing::write_file(dir_ / "busy.chronark.lock", "someone\n1\n2");
    const std::string busy = testing::read_file(dir_ / "busy.chronark");
    // busy.chronark exists, yet no overwrite question is expected: the lock is reported in its
    // place.
    wxTEST_DIALOG(choose(ID_SAVEAS), ExpectFileDialog((dir_ / "busy").string()),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.message, LOCKED_WARNING);
    EXPECT_EQ(testing::read_file(dir_ / "busy.chronark"), busy);
    EXPECT_EQ(testing::read_file(rich_), with_view);
    EXPECT_EQ(shown(), rich_.string());
    // Removed before the fixture closes the window, as any message box shown there fails the test.
    fs::remove(rich_.string() + ".lock");
}

TEST_F(FileMenuTest, ImportIntoAReadOnlyDocumentShowsNoDialog) {
    // A folder is opened as a document here, and such a document is read-only.
    open({dir_.path().string()});
    ASSERT_TRUE(frame_->chronark()->is_read_only());
    const auto events = frame_->chronark()->get_all_events().size();
    // Any dialog shown is a failure.
    wxTestingModalHook hook(__FILE__, __LINE__, __func__);
    // choose() requires the item to be enabled, so the refusal comes from the command itself and
    // not from a greyed item.
    choose(ID_IMPORT);
    EXPECT_EQ(frame_->chronark()->get_all_events().size(), events);
}

}  // namespace
}  // namespace chronark
