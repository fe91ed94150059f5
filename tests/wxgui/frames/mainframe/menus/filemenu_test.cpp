#include "wxgui/frames/mainframe/menus/filemenu.h"

#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/viewproperties.h"
#include "config/dotfile.h"
#include "config/menuids.h"
#include "config/shortcut.h"
#include "db/db.h"
#include "db/utils.h"
#include "general/translation.h"
#include "support/file_contents.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"
#include "utils/text.h"
#include "wxgui/components/feedbacktext.h"
#include "wxgui/components/filechooser.h"
#include "wxgui/dialogs/filenewdialog/view.h"
#include "wxgui/dialogs/importevents/view.h"
#include "wxgui/dialogs/importics/view.h"
#include "wxgui/frames/mainframe/menus/filemenuframe.h"
#include "wxgui/frames/mainframe/menus/menucontroller.h"
#include "wxgui/frames/mainframe/menus/menuhost.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/file_dialog.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"
#include "wxgui/utils/messages.h"
#include "wxgui/utils/wxstorageui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/testing.h>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::ExpectFileDialog;
using testing::ExpectMessageBox;
using ::testing::HasSubstr;
using testing::SeenMessageBox;

// The part of the main window the File menu works on: a frame with the settings, the two
// registries, the menu bar with the File menu and the shown document, opening documents
// with db_open the way the main frame's controller does.
class FileMenuTestFrame : public wxFrame,
                          public MenuHost,
                          public FileMenuFrame,
                          public EditController {
  public:
    explicit FileMenuTestFrame(const fs::path& settings)
        : wxFrame(nullptr, wxID_ANY, "File menu"),
          config_(ApplicationArguments(settings.string(), false, {})),
          shortcuts_(config_) {
        config_.read();
        auto* bar = new wxMenuBar;
        menus_ = std::make_unique<MenuController>(*bar);
        file_menu_ = new FileMenu(*this, *this, config_, storage_ui_);
        bar->Append(file_menu_, wxString::FromUTF8(tr("&File")));
        SetMenuBar(bar);
        file_menu_->UpdateRecentSubmenu();
        menus_->update_menus_enabled_state(false, 0);
    }

    wxWindow& menu_window() override { return *this; }
    ShortcutController& shortcut_controller() override { return shortcuts_; }
    MenuController& menu_controller() override { return *menus_; }

    std::optional<std::string> GetChronarkPath() const override { return path_; }
    MemoryDB* chronark() override { return db_.get(); }
    const ViewProperties& view_properties() const override { return view_; }
    EditController& edit_controller() override { return *this; }
    void open_or_create_a_chronark(const std::string& path, const TimeType* timetype,
                                   bool) override {
        try {
            db_ = db_open(path, storage_ui_, timetype);
        } catch (const ChronarkIOError& error) {
            display_error_message(error.what(), this);
            return;
        }
        path_ = path;
        config_.append_recently_opened(path);
        file_menu_->UpdateRecentSubmenu();
        menus_->on_chronark_change(db_.get());
        menus_->update_menus_enabled_state(true, 0);
    }
    void open_chronark_if_exists(const std::string& path) override {
        if (fs::exists(path)) {
            open_or_create_a_chronark(path, nullptr, true);
        } else {
            display_error_message(fill(tr("File '%s' does not exist."), {path}), this);
        }
    }
    void close_window() override { closed = true; }

    bool ok_to_edit() override { return db_ && !db_->is_read_only(); }
    void edit_ends() override {}

    // Chooses the item as a click would: the event goes to its menu, then to the frame.
    void choose(int id) {
        wxMenu* menu = nullptr;
        ASSERT_NE(GetMenuBar()->FindItem(id, &menu), nullptr) << id;
        ASSERT_TRUE(GetMenuBar()->IsEnabled(id)) << id;
        menu->SendEvent(id);
    }
    std::vector<std::string> recent_labels() const {
        std::vector<std::string> labels;
        wxMenu* recent = recent_submenu();
        for (size_t i = 0; i < recent->GetMenuItemCount(); ++i) {
            labels.push_back(recent->FindItemByPosition(i)->GetItemLabelText().utf8_string());
        }
        return labels;
    }
    wxMenu* recent_submenu() const {
        for (size_t i = 0; i < file_menu_->GetMenuItemCount(); ++i) {
            wxMenuItem* item = file_menu_->FindItemByPosition(i);
            if (item->GetItemLabelText() == "Open Recent") {
                return item->GetSubMenu();
            }
        }
        return nullptr;
    }

    Config config_;
    WxStorageUi storage_ui_;
    ShortcutController shortcuts_;
    std::unique_ptr<MenuController> menus_;
    FileMenu* file_menu_;
    std::unique_ptr<MemoryDB> db_;
    std::optional<std::string> path_;
    ViewProperties view_;
    bool closed = false;
};

// Answers the new-chronark dialog with the kind at the index.
class ChooseKind : public wxExpectModalBase<FileNewDialog> {
  public:
    explicit ChooseKind(int index) : index_(index) {}

  protected:
    int OnInvoked(FileNewDialog* dialog) const override {
        dialog->SelectItem(index_);
        testing::pump_events();
        EXPECT_EQ(dialog->GetSelection()->text, new_chronark_kinds()[index_].text);
        // Wrapped to the width of the box.
        EXPECT_EQ(replace_all(dialog->get<wxStaticText>("description").GetLabel().utf8_string(),
                              "\n", " "),
                  new_chronark_kinds()[index_].description);
        EXPECT_EQ(dialog->get<wxListBox>("type_list").GetSelection(), index_);
        return wxID_OK;
    }

  private:
    int index_;
};

// Answers the import dialog: writes the path into its chooser as typing would, waits
// until the preview has run and presses OK.
class ImportFrom : public wxExpectModalBase<ImportEventsDialog> {
  public:
    ImportFrom(std::string path, std::string* feedback)
        : path_(std::move(path)), feedback_(feedback) {}

  protected:
    int OnInvoked(ImportEventsDialog* dialog) const override {
        auto& text = dialog->get<FeedbackText>("feedback_text");
        EXPECT_EQ(text.GetLabel(), "File does not exist.");
        dialog->get<FileChooser>("file_chooser").SetFilePath(path_);
        testing::pump_events_until([&] { return text.GetLabel() != "File does not exist."; });
        *feedback_ = text.GetLabel().utf8_string();
        testing::save_png(*dialog, "import_events_dialog");
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog->ProcessWindowEvent(ok);
        return dialog->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
    }

  private:
    std::string path_;
    std::string* feedback_;
};

class AnswerIcs : public wxExpectModalBase<ImportIcsDialog> {
  protected:
    int OnInvoked(ImportIcsDialog* dialog) const override {
        dialog->get<wxCheckBox>("import_location").SetValue(true);
        return wxID_CLOSE;
    }
};

class FileMenuTest : public ::testing::Test {
  protected:
    FileMenuTest() {
        setup_drassel();
        fs::copy_file(data_ / "rich-gregorian.chronark", dir_ / "rich.chronark");
        frame_ = new FileMenuTestFrame(dir_ / "settings.cfg");
    }
    ~FileMenuTest() override { frame_->Destroy(); }

    std::size_t events_on_disk(const fs::path& path) {
        ::testing::NiceMock<testing::MockStorageUi> ui;
        return db_open(path.string(), ui)->get_all_events().size();
    }
    bool enabled(int id) { return frame_->GetMenuBar()->IsEnabled(id); }

    const fs::path data_ = fs::path(CHRONARK_TEST_DATA_DIR) / "chronark";
    testing::TempDir dir_;
    FileMenuTestFrame* frame_;
};

TEST_F(FileMenuTest, BeforeAnyDocumentOnlyTheCommandsWithoutOneAreEnabled) {
    wxMenuBar& bar = *frame_->GetMenuBar();
    EXPECT_EQ(bar.GetLabel(ID_NEW), "New...\tCtrl+N");
    EXPECT_EQ(bar.GetLabel(ID_OPEN), "Open...\tCtrl+O");
    EXPECT_EQ(bar.GetLabel(ID_EXIT), "Exit\tCtrl+X");
    EXPECT_EQ(bar.GetLabel(ID_SAVEAS), "Save As...");
    std::unique_ptr<wxAcceleratorEntry> accelerator(bar.FindItem(ID_OPEN)->GetAccel());
    ASSERT_NE(accelerator, nullptr);
    EXPECT_EQ(accelerator->GetKeyCode(), 'O');
    EXPECT_EQ(accelerator->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(bar.GetHelpString(ID_NEW), "Create a new chronark");

    EXPECT_TRUE(enabled(ID_NEW) && enabled(ID_OPEN) && enabled(ID_EXIT));
    EXPECT_FALSE(enabled(ID_SAVEAS));
    EXPECT_FALSE(enabled(ID_IMPORT));
    ASSERT_NE(frame_->recent_submenu(), nullptr);
    EXPECT_EQ(frame_->recent_submenu()->GetMenuItemCount(), 0u);
    EXPECT_TRUE(frame_->recent_submenu()->GetParent() == frame_->file_menu_);

    ASSERT_TRUE(frame_->config_.write());
    const std::string settings = testing::read_file(dir_ / "settings.cfg");
    EXPECT_THAT(settings, HasSubstr("\nshortcut_file_new = Ctrl+N\n"));
    EXPECT_THAT(settings, HasSubstr("\nshortcut_save_as = \n"));
    EXPECT_THAT(settings, HasSubstr("\nshortcut_exit = Ctrl+X\n"));
}

TEST_F(FileMenuTest, OpenShowsTheChosenDocumentAndListsItFirst) {
    wxTEST_DIALOG(frame_->choose(ID_OPEN), ExpectFileDialog((dir_ / "rich.chronark").string()));
    EXPECT_EQ(frame_->path_, (dir_ / "rich.chronark").string());
    EXPECT_THAT(frame_->recent_labels(),
                ElementsAre("rich.chronark (" + dir_.path().string() + ")"));
    EXPECT_TRUE(enabled(ID_SAVEAS));
    EXPECT_TRUE(enabled(ID_IMPORT));
}

TEST_F(FileMenuTest, OpenRecentHoldsTheFiveNewestFirst) {
    for (int i = 1; i <= 6; ++i) {
        const fs::path path = dir_ / ("f" + std::to_string(i) + ".chronark");
        fs::copy_file(dir_ / "rich.chronark", path);
        wxTEST_DIALOG(frame_->choose(ID_OPEN), ExpectFileDialog(path.string()));
    }
    const std::string folder = " (" + dir_.path().string() + ")";
    EXPECT_THAT(frame_->recent_labels(),
                ElementsAre("f6.chronark" + folder, "f5.chronark" + folder, "f4.chronark" + folder,
                            "f3.chronark" + folder, "f2.chronark" + folder));

    wxMenu* recent = frame_->recent_submenu();
    recent->SendEvent(recent->FindItemByPosition(2)->GetId());
    EXPECT_EQ(frame_->path_, (dir_ / "f4.chronark").string());
    EXPECT_EQ(frame_->recent_labels().front(), "f4.chronark" + folder);

    // An entry whose file has gone says so and leaves the shown document.
    fs::remove(dir_ / "f2.chronark");
    SeenMessageBox seen;
    wxTEST_DIALOG(recent->SendEvent(recent->FindItemByPosition(4)->GetId()),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.message, "File '" + (dir_ / "f2.chronark").string() + "' does not exist.");
    EXPECT_EQ(frame_->path_, (dir_ / "f4.chronark").string());
}

TEST_F(FileMenuTest, SaveAsPlanWritesPlanDotChronarkAndAsksWhenItExists) {
    wxTEST_DIALOG(frame_->choose(ID_OPEN), ExpectFileDialog((dir_ / "rich.chronark").string()));
    const auto events = frame_->db_->get_all_events().size();
    wxTEST_DIALOG(frame_->choose(ID_SAVEAS), ExpectFileDialog((dir_ / "plan").string()));
    EXPECT_EQ(frame_->path_, (dir_ / "plan.chronark").string());
    EXPECT_EQ(events_on_disk(dir_ / "plan.chronark"), events);
    EXPECT_EQ(frame_->recent_labels().front(), "plan.chronark (" + dir_.path().string() + ")");

    // From the first document again, onto the name that now exists: No keeps it.
    wxTEST_DIALOG(frame_->choose(ID_OPEN), ExpectFileDialog((dir_ / "rich.chronark").string()));
    testing::write_file(dir_ / "plan.chronark", testing::read_file(data_ / "empty.chronark"));
    SeenMessageBox seen;
    wxTEST_DIALOG(frame_->choose(ID_SAVEAS), ExpectFileDialog((dir_ / "plan").string()),
                  ExpectMessageBox(wxID_NO, &seen));
    EXPECT_EQ(seen.message, "File '" + (dir_ / "plan.chronark").string() + "' exists. Overwrite?");
    EXPECT_EQ(testing::read_file(dir_ / "plan.chronark"),
              testing::read_file(data_ / "empty.chronark"));
    EXPECT_EQ(frame_->path_, (dir_ / "rich.chronark").string());

    // A target another instance is editing is refused.
    testing::write_file(dir_ / "busy.chronark.lock", "someone\n1\n2");
    wxTEST_DIALOG(frame_->choose(ID_SAVEAS), ExpectFileDialog((dir_ / "busy").string()),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.title, "Warning");
    EXPECT_FALSE(fs::exists(dir_ / "busy.chronark"));
}

// The directory kind's chooser (whose answer the toolkit gives only when a person presses
// its button) is covered by the controller's test.
TEST_F(FileMenuTest, NewCreatesADocumentOfEachFileKind) {
    const std::vector<std::string> calendars = {"gregoriantime",   "numtime",   "dectime", "",
                                                "bosparaniantime", "pharaonic", "coptic"};
    for (int kind = 0; kind < 7; ++kind) {
        SCOPED_TRACE(kind);
        if (kind == 3) {
            continue;
        }
        const fs::path typed = dir_ / ("new" + std::to_string(kind));
        wxTEST_DIALOG(frame_->choose(ID_NEW), ChooseKind(kind), ExpectFileDialog(typed.string()));
        EXPECT_EQ(frame_->path_, typed.string() + ".chronark");
        EXPECT_EQ(frame_->db_->get_time_type().name(), calendars[kind]);
        EXPECT_TRUE(frame_->db_->get_all_events().empty());
    }
}

TEST_F(FileMenuTest, NewOntoAnExistingDocumentOpensItUnchanged) {
    const std::string before = testing::read_file(dir_ / "rich.chronark");
    SeenMessageBox seen;
    wxTEST_DIALOG(frame_->choose(ID_NEW), ChooseKind(1), ExpectFileDialog((dir_ / "rich").string()),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.title, "Information");
    EXPECT_EQ(frame_->path_, (dir_ / "rich.chronark").string());
    EXPECT_EQ(frame_->db_->get_time_type().name(), "gregoriantime");
    EXPECT_EQ(testing::read_file(dir_ / "rich.chronark"), before);
}

TEST_F(FileMenuTest, ImportMergesADocumentAndAnIcsFileIntoTheShownOne) {
    wxTEST_DIALOG(frame_->choose(ID_OPEN), ExpectFileDialog((dir_ / "rich.chronark").string()));
    const auto events = frame_->db_->get_all_events().size();
    std::string feedback;
    wxTEST_DIALOG(frame_->choose(ID_IMPORT),
                  ImportFrom((data_ / "rich-gregorian.chronark").string(), &feedback));
    EXPECT_EQ(feedback, std::to_string(events) + " events will be imported.");
    EXPECT_EQ(events_on_disk(dir_ / "rich.chronark"), 2 * events);

    const fs::path ics = fs::path(CHRONARK_TEST_DATA_DIR) / "ics/rich.ics";
    wxTEST_DIALOG(frame_->choose(ID_IMPORT), ImportFrom(ics.string(), &feedback), AnswerIcs());
    EXPECT_THAT(feedback, HasSubstr(" events will be imported."));
    EXPECT_GT(events_on_disk(dir_ / "rich.chronark"), 2 * events);
}

TEST_F(FileMenuTest, BadDocumentsAreReportedAndTheShownDocumentStays) {
    wxTEST_DIALOG(frame_->choose(ID_OPEN), ExpectFileDialog((dir_ / "rich.chronark").string()));
    const std::string before = testing::read_file(dir_ / "rich.chronark");
    const auto events = frame_->db_->get_all_events().size();

    testing::write_file(dir_ / "damaged.chronark", "<chronark><version>1.0");
    SeenMessageBox seen;
    wxTEST_DIALOG(frame_->choose(ID_OPEN), ExpectFileDialog((dir_ / "damaged.chronark").string()),
                  ExpectMessageBox(wxID_OK, &seen));
    EXPECT_EQ(seen.title, "Error");
    EXPECT_THAT(seen.message, HasSubstr("damaged.chronark"));
    EXPECT_EQ(frame_->path_, (dir_ / "rich.chronark").string());

    std::string feedback;
    wxTEST_DIALOG(frame_->choose(ID_IMPORT),
                  ImportFrom((data_ / "rich-bosparanian.chronark").string(), &feedback));
    EXPECT_EQ(feedback, "The selected chronark has a different time type.");
    EXPECT_EQ(frame_->db_->get_all_events().size(), events);
    EXPECT_EQ(testing::read_file(dir_ / "rich.chronark"), before);
}

TEST_F(FileMenuTest, ImportIntoAReadOnlyDocumentShowsNoDialog) {
    frame_->open_or_create_a_chronark(dir_.path().string(), nullptr, true);
    ASSERT_TRUE(frame_->db_->is_read_only());
    const auto events = frame_->db_->get_all_events().size();
    // Any dialog shown is a failure.
    wxTestingModalHook hook(__FILE__, __LINE__, __func__);
    frame_->choose(ID_IMPORT);
    EXPECT_EQ(frame_->db_->get_all_events().size(), events);
}

TEST_F(FileMenuTest, ExitClosesTheWindow) {
    frame_->choose(ID_EXIT);
    EXPECT_TRUE(frame_->closed);
}

}  // namespace
}  // namespace chronark
