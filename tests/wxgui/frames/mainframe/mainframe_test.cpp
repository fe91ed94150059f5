/*
 * Drives a real main window that runs on settings and documents in a temporary folder, then checks
 * widgets, the view's state, the settings file and the document on disk. Many tests export a copy
 * of the tutorial, open it with open(), take an event's position from the last painted scene and
 * send input there. Input built as a wx event is handled at once, while simulated mouse and keys
 * arrive through the event loop and need pumping. A modal dialog blocks its caller, so the call
 * that opens one is wrapped together with its answer. Saved results are judged by reading the file
 * again and not from the window's memory.
 */
#include "wxgui/frames/mainframe/mainframe.h"

#include "canvas/appearance.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/drawing/scene.h"
#include "config/dotfile.h"
#include "dataexport/chronarkxml.h"
#include "dataimport/chronarkxml.h"
#include "db/db.h"
#include "db/openimports.h"
#include "db/utils.h"
#include "general/errors.h"
#include "support/file_contents.h"
#include "support/file_permissions.h"
#include "support/file_writes.h"
#include "support/gregorian_dates.h"
#include "support/mock_storage_ui.h"
#include "support/temp_dir.h"
#include "wxgui/canvas/events.h"
#include "wxgui/canvas/maincanvas.h"
#include "wxgui/components/hyperlinkbutton.h"
#include "wxgui/components/messagebar.h"
#include "wxgui/dialogs/duplicateevent/view.h"
#include "wxgui/dialogs/eventduration/view.h"
#include "wxgui/dialogs/eventeditor/view.h"
#include "wxgui/dialogs/milestone/view.h"
#include "wxgui/dialogs/setcategory/view.h"
#include "wxgui/dialogs/setcontainer/view.h"
#include "wxgui/frames/mainframe/canvascommandbindings.h"
#include "wxgui/frames/mainframe/chronarkpanel.h"
#include "wxgui/frames/mainframe/mainpanel.h"
#include "wxgui/frames/mainframe/proxies/drawingarea.h"
#include "wxgui/frames/mainframe/proxies/sidebar.h"
#include "wxgui/frames/mainframe/sidebarevents.h"
#include "wxgui/frames/mainframe/sidebarstandin.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/setup/unexpectederror.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"
#include "wxgui/support/text_display.h"
#include "wxgui/support/user_input.h"
#include "wxgui/utils/browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using testing::AnswerModal;
using testing::ExpectMessageBox;
using testing::ExpectTextDisplay;
using ::testing::HasSubstr;
using testing::SeenMessageBox;
using testing::SeenText;
using ::testing::StartsWith;

// A main window on settings of its own in a temporary folder, closed at the end.
class MainFrameTest : public ::testing::Test {
  protected:
    // Runs before the members are destroyed, so the window closes while the temporary folder still
    // exists to take what closing writes. Harmless after a test has called close() itself.
    ~MainFrameTest() override { close(); }

    // The list stands for the file arguments of the command line; an empty one gives the welcome
    // panel. The window replaces frame_ without closing an earlier one, so a test that opens twice
    // calls close() in between. The reference ends with the window.
    MainFrame& open(std::vector<std::string> files = {}, const MenuBarBuilder& menus = {}) {
        frame_ =
            new MainFrame(ApplicationArguments(settings.string(), false, std::move(files)), menus);
        frame_->Show();
        // Layout and painting happen in the event loop. After this, sizes and the painted scene
        // are current and tests can read positions from them.
        testing::pump_events();
        return *frame_;
    }

    void close() {
        // wxWidgets puts off deleting a top-level window until pending events are handled, hence
        // the pumping after Close(). The pointer is cleared first, which also makes a second call
        // do nothing.
        if (frame_ != nullptr) {
            frame_->Close();
            frame_ = nullptr;
            testing::pump_events();
        }
    }

    // Field 0 holds the text for what is hovered, field 1 the count of hidden events and field 2
    // the read-only mark.
    std::string status(int field) {
        return frame_->GetStatusBar()->GetStatusText(field).utf8_string();
    }

    // A writable copy of the Gregorian tutorial.
    fs::path tutorial_copy() {
        // The built-in tutorial is not saved anywhere, so tests that look at writes, locks or
        // reloading need this real file.
        const fs::path path = dir / "tutorial.chronark";
        export_db_to_chronark_xml(*open_gregorian_tutorial_chronark(":tutorial:"), path);
        return path;
    }

    // Declared before settings, whose initial value is built from it; members are initialised in
    // the order of declaration.
    testing::TempDir dir;
    // A test can write this file before open() to start the window with stored values, or read it
    // after close().
    fs::path settings = dir / "settings.cfg";
    // Null while no window is open, which close() relies on.
    MainFrame* frame_ = nullptr;
};

TEST_F(MainFrameTest, WithoutAFileShowsTheWelcomePanel) {
    MainFrame& frame = open();
    EXPECT_EQ(frame.GetTitle(), "Chronark");
    EXPECT_TRUE(frame.main_panel().welcome_panel()->IsShown());
    EXPECT_FALSE(frame.main_panel().ChronarkPanelVisible());
    EXPECT_EQ(frame.GetChronarkPath(), std::nullopt);
    EXPECT_FALSE(frame.view_properties().get_displayed_period());
    EXPECT_EQ(frame.GetStatusBar()->GetFieldsCount(), 3);
    testing::save_png(frame, "main_frame_welcome");

    // Keeps the first link among the children. The cast gives null for other widgets, and once a
    // link is found the later children are not looked at.
    HyperlinkButton* link = nullptr;
    for (wxWindow* child : frame.main_panel().welcome_panel()->GetChildren()) {
        link = link != nullptr ? link : dynamic_cast<HyperlinkButton*>(child);
    }
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLabel(), "Getting started tutorial");
    // The event carries no address, so the tutorial has to come from the handler and not from the
    // event.
    wxHyperlinkEvent click(link, link->GetId(), "");
    link->HandleWindowEvent(click);
    EXPECT_THAT(frame.GetTitle().utf8_string(), StartsWith(":tutorial: ("));
    EXPECT_TRUE(frame.main_panel().ChronarkPanelVisible());
}

// Behind the welcome panel the canvas has the size it is shown at and a bitmap readied for
// it: a file opened there is painted once, on that bitmap. A document shown with a message
// (the tutorial is not saved) is painted once too, at the size the message leaves.
class OpenedFromTheWelcomePanelTest : public MainFrameTest,
                                      public ::testing::WithParamInterface<bool> {};

TEST_P(OpenedFromTheWelcomePanelTest, IsPaintedOnce) {
    const bool tutorial = GetParam();
    const std::string opened = tutorial ? ":tutorial:" : tutorial_copy().string();
    MainFrame& frame = open();
    MainCanvas& canvas = *frame.chronark_panel().chronark_canvas();
    // Taken while the welcome panel is still in front, to compare with the size after the document
    // is shown.
    const wxSize readied = canvas.GetClientSize();
    EXPECT_GT(readied.GetWidth(), 0);
    EXPECT_GT(readied.GetHeight(), 0);
    EXPECT_TRUE(canvas.ready_to_paint());
    int redrawn = 0;
    // Bound after open(), so paints made while the window started are not counted. Skip() lets
    // other handlers of the event run as well.
    canvas.Bind(EVT_CHRONARK_REDRAWN, [&](ChronarkRedrawnEvent& event) {
        ++redrawn;
        event.Skip();
    });

    frame.open_or_create_a_chronark(opened);
    testing::pump_events();
    EXPECT_TRUE(frame.main_panel().ChronarkPanelVisible());
    // Two would mean a paint at one size followed by another once the layout had settled.
    EXPECT_EQ(redrawn, 1);
    EXPECT_EQ(canvas.surface_bitmap().GetSize(), canvas.GetClientSize());
    EXPECT_EQ(frame.chronark_panel().message_bar()->IsShown(), tutorial);
    // Only the saved file can keep the earlier size, since the tutorial's message takes room from
    // the canvas.
    if (!tutorial) {
        EXPECT_EQ(canvas.GetClientSize(), readied);
    }
    testing::save_png(
        frame, tutorial ? "main_frame_tutorial_from_welcome" : "main_frame_file_from_welcome");
}

// Bool() gives false and true, and the function turns them into the test name endings "file" and
// "tutorial".
INSTANTIATE_TEST_SUITE_P(Documents, OpenedFromTheWelcomePanelTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param_info) {
                             return param_info.param ? "tutorial" : "file";
                         });

TEST_F(MainFrameTest, ACopyOfTheTutorialIsShownWithItsTitleAndStatusFields) {
    const fs::path path = tutorial_copy();
    MainFrame& frame = open({path.string()});
    EXPECT_EQ(frame.GetTitle(), "tutorial.chronark (" + dir.path().string() + ") - Chronark");
    EXPECT_TRUE(frame.main_panel().ChronarkPanelVisible());
    EXPECT_FALSE(frame.main_panel().welcome_panel()->IsShown());
    EXPECT_EQ(frame.GetChronarkPath(), path.string());
    // The copy can be written, so there is no read-only mark, and for the same reason the message
    // bar stays hidden.
    EXPECT_EQ(status(2), "");
    EXPECT_FALSE(frame.chronark_panel().message_bar()->IsShown());
    EXPECT_TRUE(frame.view_properties().get_displayed_period());
    testing::save_png(frame, "main_frame_tutorial_copy");
    // The whole text has to match, with any number in front, so the test does not depend on how
    // many events are hidden at this window size.
    EXPECT_THAT(status(1), ::testing::MatchesRegex("[0-9]+ events hidden"));
    frame.DisplayStatus("hovered");
    EXPECT_EQ(status(0), "hovered");

    // The drawn document: many pixels that are neither the white background nor grey.
    const wxImage canvas(wxString(
        testing::save_png(*frame.chronark_panel().chronark_canvas(), "main_frame_tutorial_canvas")
            .c_str()));
    ASSERT_TRUE(canvas.IsOk());
    int coloured = 0;
    for (int y = 0; y < canvas.GetHeight(); ++y) {
        for (int x = 0; x < canvas.GetWidth(); ++x) {
            const int r = canvas.GetRed(x, y);
            const int g = canvas.GetGreen(x, y);
            const int b = canvas.GetBlue(x, y);
            // A pixel counts when its channels differ: (120, 120, 120) adds 0 and (120, 120, 121)
            // adds 1. White and pure greys therefore drop out.
            coloured += (r != g || g != b) ? 1 : 0;
        }
    }
    EXPECT_GT(coloured, 1000);
    // An empty text has to clear the field, or the last hover text would stay after the pointer
    // has left.
    frame.DisplayStatus("");
    EXPECT_EQ(status(0), "");
}

TEST_F(MainFrameTest, DocumentsThatAreNotSavedOrReadOnlyShowTheirMessage) {
    MainFrame& frame = open({":tutorial:"});
    MessageBar& bar = *frame.chronark_panel().message_bar();
    EXPECT_TRUE(bar.IsShown());
    EXPECT_EQ(bar.GetMessage(),
              "This chronark is not being saved.\nTo save this chronark, save it to a new file: "
              "File -> Save As.");
    EXPECT_EQ(bar.GetMessageColour(), wxColour(251, 100, 100));
    EXPECT_EQ(bar.GetBackgroundColour(), wxColour(175, 70, 70));
    EXPECT_THAT(frame.GetTitle().utf8_string(), StartsWith(":tutorial:"));
    testing::save_png(frame, "main_frame_tutorial_message");

    // Changes the mode of a document that is already open: text, colour and status field have to
    // follow without opening it again.
    frame.controller().set_chronark_in_readonly_mode();
    EXPECT_EQ(bar.GetMessage(),
              "This chronark is read-only.\nTo edit this chronark, save it to a new file: File "
              "-> Save As.");
    EXPECT_EQ(bar.GetMessageColour(), wxColour(251, 203, 58));
    EXPECT_EQ(status(2), "read-only");
}

TEST_F(MainFrameTest, AFileArgumentThatCannotBeOpenedIsReportedAndTheWelcomePanelStays) {
    const fs::path damaged = dir / "damaged.chronark";
    // Well-formed up to the point where it breaks off, so the file is found and read but cannot be
    // parsed.
    testing::write_file(damaged, "<timeline><version>1");
    const fs::path unreadable = dir / "unreadable";
    fs::create_directory(unreadable);
    // Without permissions the directory cannot be listed or entered.
    fs::permissions(unreadable, fs::perms::none);
    // Three ways to fail: a file that does not exist, one that is cut short and a directory
    // without access. Opening must not create the first or change the second, which the checks
    // after the loop confirm.
    for (const fs::path& path : {fs::path(dir / "notes.txt"), damaged, unreadable}) {
        SCOPED_TRACE(path);
        SeenMessageBox seen;
        {
            testing::ObeyFilePermissions obey;
            // The error box appears inside open() and blocks it, so the whole call is wrapped. The
            // window is still finished and assigned to frame_ once the box is answered.
            wxTEST_DIALOG(open({path.string()}), ExpectMessageBox(wxID_NO, &seen));
        }
        EXPECT_EQ(seen.title, "Error");
        EXPECT_THAT(seen.message, StartsWith("Unable to open chronark '" + path.string() + "'."));
        EXPECT_TRUE(frame_->main_panel().welcome_panel()->IsShown());
        EXPECT_EQ(frame_->GetTitle(), "Chronark");
        // Each path gets a window of its own; without this the next open() would overwrite the
        // pointer to a window still showing.
        close();
    }
    // The permissions come back first, because is_empty() has to list the directory and the
    // temporary folder has to be removable.
    fs::permissions(unreadable, fs::perms::owner_all);
    EXPECT_EQ(testing::read_file(damaged), "<timeline><version>1");
    EXPECT_FALSE(fs::exists(dir / "notes.txt"));
    EXPECT_TRUE(fs::is_empty(unreadable));
}

TEST_F(MainFrameTest, ClosingWritesTheSettingsAndTheViewState) {
    const fs::path path = tutorial_copy();
    MainFrame& frame = open({path.string()});
    // A width set here, so that the settings file can be searched for exactly this number.
    frame.SetSize(700, 450);
    const std::string before = testing::read_file(path);
    // Closing is what writes the settings and the view state, so both files are read only after
    // it.
    close();
    const std::string written = testing::read_file(settings);
    EXPECT_THAT(written, HasSubstr("window_width = 700"));
    EXPECT_THAT(written, HasSubstr("recent_files = " + path.string()));
    // A lock file left behind would outlive the window that held it.
    EXPECT_FALSE(fs::exists(path.string() + ".lock"));
    EXPECT_THAT(testing::read_file(path), HasSubstr("<displayed_period>"));
}

TEST_F(MainFrameTest, TheStatusBarKeepsItsFixedFieldsWhenNarrowed) {
    MainFrame& frame = open();
    for (const int width : {900, 600}) {
        SCOPED_TRACE(width);
        frame.SetSize(width, 400);
        testing::pump_events();
        wxRect hidden;
        wxRect read_only;
        wxRect first;
        frame.GetStatusBar()->GetFieldRect(0, first);
        frame.GetStatusBar()->GetFieldRect(1, hidden);
        frame.GetStatusBar()->GetFieldRect(2, read_only);
        // The two right-hand fields are about 200 and 150 pixels wide at both window widths, with
        // 8 pixels of play for borders. The first field takes the rest: about 550 of 900 and 250
        // of 600, checked against lower limits of 500 and 200.
        EXPECT_NEAR(hidden.GetWidth(), 200, 8);
        EXPECT_NEAR(read_only.GetWidth(), 150, 8);
        EXPECT_GT(first.GetWidth(), width - 400);
    }
}

TEST_F(MainFrameTest, TheToolBarFollowsAndWritesItsSettings) {
    MainFrame& frame = open({":tutorial:"});
    wxToolBar& tools = *frame.chronark_panel().tool_bar();
    // The separator counts as a tool and takes position 2, so the point event tools are at 3 and
    // 4.
    ASSERT_EQ(tools.GetToolsCount(), 5u);
    const auto tool_id = [&tools](int position) { return tools.GetToolByPos(position)->GetId(); };
    // Event texts: Center, Left; separator; point events: Left, Center.
    EXPECT_TRUE(tools.IsShown());
    // With the default settings, exactly one tool of each pair is pressed: Left for the texts and
    // Center for the point events.
    EXPECT_FALSE(tools.GetToolState(tool_id(0)));
    EXPECT_TRUE(tools.GetToolState(tool_id(1)));
    EXPECT_FALSE(tools.GetToolState(tool_id(3)));
    EXPECT_TRUE(tools.GetToolState(tool_id(4)));

    // From tool to setting: the click has to change the setting, and the appearance the canvas
    // draws with has to take it over.
    wxCommandEvent click(wxEVT_TOOL, tool_id(0));
    tools.HandleWindowEvent(click);
    EXPECT_TRUE(frame.config().center_event_texts());
    EXPECT_TRUE(frame.chronark_panel().GetAppearance().get_center_event_texts());

    // From setting to tool: no click is sent here, so the button can only change by listening to
    // the settings. The appearance has the same value under a name that speaks of period events.
    frame.config().set_draw_point_events_to_right(true);
    EXPECT_TRUE(tools.GetToolState(tool_id(3)));
    EXPECT_TRUE(frame.chronark_panel().GetAppearance().get_draw_period_events_to_right());

    // Hiding and showing take effect at once, with the document still open.
    frame.config().set_show_toolbar(false);
    EXPECT_FALSE(tools.IsShown());
    frame.config().set_show_toolbar(true);
    EXPECT_TRUE(tools.IsShown());
}

TEST_F(MainFrameTest, TheDividerStartsAtTheStoredPosition) {
    {
        // Written to the same settings file before the window exists, and in a scope of its own so
        // that this object is gone before the window reads the file.
        Config stored{ApplicationArguments(settings.string(), false, {})};
        stored.set_divider_line_slider_pos(30);
        stored.write();
    }
    MainFrame& frame = open({":tutorial:"});
    ChronarkPanel& panel = frame.chronark_panel();
    wxSlider& slider = *panel.divider_line_slider();
    EXPECT_EQ(slider.GetValue(), 30);
    EXPECT_EQ(panel.GetDividerPosition(), 30);

    // SetValue() sends no event in wxWidgets, so the slider event a user's drag would cause is
    // sent by hand.
    slider.SetValue(70);
    wxCommandEvent slid(wxEVT_SLIDER, slider.GetId());
    slid.SetEventObject(&slider);
    slider.HandleWindowEvent(slid);
    testing::pump_events();
    EXPECT_EQ(panel.GetDividerPosition(), 70);
    EXPECT_EQ(frame.config().divider_line_slider_pos(), 70);

    // The menu is built but not popped up, since a popup would wait for a user. The event goes
    // straight to the menu instead.
    const auto menu = panel.CreateSliderMenu();
    ASSERT_EQ(menu->GetMenuItemCount(), 1U);
    wxMenuItem& center = *menu->FindItemByPosition(0);
    EXPECT_EQ(center.GetItemLabelText(), "Center");
    wxCommandEvent chosen(wxEVT_MENU, center.GetId());
    menu->ProcessEvent(chosen);
    testing::pump_events();
    // Divider, slider and setting must agree after each change: here they go from 70 to 50
    // together, though only the menu was used.
    EXPECT_EQ(panel.GetDividerPosition(), 50);
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(frame.config().divider_line_slider_pos(), 50);
}

// The gradient painter fills each box with many shades where the plain one uses one.
TEST_F(MainFrameTest, TheCanvasPaintsWithTheEventBoxDrawerTheSettingsName) {
    const fs::path path = tutorial_copy();
    // Stores the drawer's name, opens a new window so that the name is read at the start, and
    // returns the number of different colours on the canvas.
    const auto colours_with = [&](const std::string& drawer) {
        {
            Config stored{ApplicationArguments(settings.string(), false, {})};
            stored.set_selected_event_box_drawer(drawer);
            stored.write();
        }
        MainFrame& frame = open({path.string()});
        // Reads the bitmap the canvas painted on, so nothing else on the screen can add colours.
        const wxImage canvas =
            frame.chronark_panel().chronark_canvas()->surface_bitmap().ConvertToImage();
        std::set<unsigned long> colours;
        for (int y = 0; y < canvas.GetHeight(); ++y) {
            for (int x = 0; x < canvas.GetWidth(); ++x) {
                // Packs the three channels into one number, so that equal numbers mean equal
                // colours: red 1, green 2, blue 3 gives 65536 + 512 + 3 = 66051.
                colours.insert(static_cast<unsigned long>(canvas.GetRed(x, y)) << 16 |
                               static_cast<unsigned long>(canvas.GetGreen(x, y)) << 8 |
                               canvas.GetBlue(x, y));
            }
        }
        // Closing writes the settings too, so it has to be over before the next call stores
        // another name.
        close();
        return colours.size();
    };
    const std::size_t plain = colours_with("Default Event box drawer");
    EXPECT_GT(colours_with("Gradient Event box drawer"), plain + 50);
    // A name that matches no drawer falls back to the default one. The counts can be compared
    // exactly because the same document is painted at the same size.
    EXPECT_EQ(colours_with("no such drawer"), plain);
}

TEST_F(MainFrameTest, TheCanvasAnswersTheMouseAndTheWheelAndWritesNothingForThem) {
    const fs::path path = tutorial_copy();
    const std::string stored = testing::read_file(path);
    MainFrame& frame = open({path.string()});
    MainCanvas& canvas = *frame.chronark_panel().chronark_canvas();
    std::shared_ptr<Event> event;
    wxPoint at;
    // Positions come from the scene of the last paint, so they are pixels of the canvas as it is
    // shown now.
    for (const auto& rects : canvas.controller().scene()->event_data) {
        if (rects.event->get_text() == "Drag me") {
            event = ItemArena::handle(rects.event);
            at = wxPoint(static_cast<int>(rects.box_rect.x + rects.box_rect.width / 2),
                         static_cast<int>(rects.box_rect.y + rects.box_rect.height / 2));
        }
    }
    ASSERT_NE(event, nullptr);

    wxUIActionSimulator mouse;
    // The simulator takes screen coordinates, while the scene's are relative to the canvas.
    mouse.MouseMove(canvas.ClientToScreen(at));
    mouse.MouseClick();
    // The click comes back through the window system at some later moment, so the test waits for
    // its effect.
    EXPECT_TRUE(testing::pump_events_until([&] { return canvas.IsEventSelected(*event); }));
    EXPECT_TRUE(canvas.HasFocus());
    EXPECT_THAT(status(0), StartsWith("Drag me"));

    const TimePeriod shown = canvas.GetTimePeriod();
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetPosition(at);
    // A rotation equal to the delta is one notch forward, and with Control held it zooms in. The
    // event is handled inside the call, so no pumping is needed before the check.
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.SetControlDown(true);
    canvas.HandleWindowEvent(wheel);
    EXPECT_LT(canvas.GetTimePeriod().delta(), shown.delta());
    // The view properties have to keep up with the canvas.
    EXPECT_EQ(frame.view_properties().get_displayed_period(), canvas.GetTimePeriod());
    testing::save_png(canvas, "main_frame_canvas_selected_and_zoomed");
    // Selecting and zooming change only the view, and the file stays as it was while the window is
    // open.
    EXPECT_EQ(testing::read_file(path), stored);
}

// The middle of the box of the event with the text, as the last paint placed it.
std::pair<std::shared_ptr<Event>, wxPoint> event_box(MainCanvas& canvas, const std::string& text) {
    // Returns the first match in the scene. The point is in canvas pixels and holds until the
    // canvas is scrolled, zoomed or resized. Halves are cut off: a box at 100.5 with width 30
    // gives 115.
    for (const auto& rects : canvas.controller().scene()->event_data) {
        if (rects.event->get_text() == text) {
            return {ItemArena::handle(rects.event),
                    wxPoint(static_cast<int>(rects.box_rect.x + rects.box_rect.width / 2),
                            static_cast<int>(rects.box_rect.y + rects.box_rect.height / 2))};
        }
    }
    // Also the answer for an event the document holds but the last paint did not place, so callers
    // check the pointer before they use the point.
    return {nullptr, {}};
}

// Opens the file a second time, apart from the window, and so counts what has been saved. The nice
// mock lets calls to the user interface pass without warnings.
std::size_t events_in_file(const fs::path& path) {
    ::testing::NiceMock<testing::MockStorageUi> ui;
    return db_open(path.string(), ui)->get_all_events().size();
}

TEST_F(MainFrameTest, TheContextMenusDeleteRemovesTheEventFromTheFileAndUndoRestoresIt) {
    const fs::path path = tutorial_copy();
    const std::size_t stored = events_in_file(path);
    MainFrame& frame = open({path.string()});
    ChronarkPanel& panel = frame.chronark_panel();
    const auto [event, at] = event_box(*panel.chronark_canvas(), "Drag me");
    ASSERT_NE(event, nullptr);

    // The press selects the event under the pointer and returns the items for it, so it comes
    // before the menu is made and before an item is chosen.
    const auto items = panel.canvas_commands().commands().right_press(at.x, at.y);
    EXPECT_TRUE(panel.chronark_canvas()->IsEventSelected(*event));
    const auto menu = panel.canvas_commands().make_menu(items);
    const int delete_id = menu->FindItem("Delete");
    ASSERT_NE(delete_id, wxNOT_FOUND);
    SeenMessageBox seen;
    wxTEST_DIALOG(menu->SendEvent(delete_id), ExpectMessageBox(wxID_YES, &seen));
    EXPECT_EQ(seen.message, "Are you sure you want to delete this event?");
    // The window is still open: the deletion has to be in the file as soon as the command returns,
    // and the lock has to be gone.
    EXPECT_EQ(events_in_file(path), stored - 1);
    EXPECT_FALSE(fs::exists(path.string() + ".lock"));

    // Undo rewrites the file like any other edit, so it runs under the controller's lock.
    safe_locking(frame.controller(), [&] { frame.chronark()->undo(); });
    EXPECT_EQ(events_in_file(path), stored);
    // The event comes back under its old id and not as a new one.
    EXPECT_NE(frame.chronark()->find_event_with_id(*event->get_id()), nullptr);
}

TEST_F(MainFrameTest, TheContextMenuOpensTheDialogsOfTheSelectedEventEachBehindOneGate) {
    setup_drassel();
    const fs::path path = tutorial_copy();
    const std::string before = testing::read_file(path);
    MainFrame& frame = open({path.string()});
    ChronarkPanel& panel = frame.chronark_panel();
    const auto [event, at] = event_box(*panel.chronark_canvas(), "Drag me");
    ASSERT_NE(event, nullptr);
    const auto menu = panel.canvas_commands().make_menu(
        panel.canvas_commands().commands().right_press(at.x, at.y));
    // Takes either dialog type. The lock file is checked while the dialog is open, the only time
    // its presence says anything, and Cancel leaves the file unchanged.
    const auto gated = [&](auto&) {
        EXPECT_TRUE(fs::exists(path.string() + ".lock")) << "one gate, held";
        return wxID_CANCEL;
    };
    // One menu serves all four dialogs, because closing them without a change leaves the event
    // selected.
    wxTEST_DIALOG(menu->SendEvent(menu->FindItem("Select Category...")),
                  AnswerModal<SetCategoryDialog>(gated));
    wxTEST_DIALOG(menu->SendEvent(menu->FindItem("Select Container...")),
                  AnswerModal<SetContainerDialog>(gated));
    wxTEST_DIALOG(menu->SendEvent(menu->FindItem("Duplicate...")),
                  AnswerModal<DuplicateEventDialog>([&](DuplicateEventDialog&) {
                      EXPECT_TRUE(fs::exists(path.string() + ".lock")) << "its own gate";
                      return wxID_CANCEL;
                  }));
    std::string measured;
    wxTEST_DIALOG(menu->SendEvent(menu->FindItem("Measure Duration of Events...")),
                  AnswerModal<EventDurationDialog>([&](EventDurationDialog& dialog) {
                      // Measuring only reads, so other programs must not be locked out while this
                      // dialog is open.
                      EXPECT_FALSE(fs::exists(path.string() + ".lock")) << "no gate";
                      // Copied out while the dialog is open, as the reference is only good inside
                      // this function.
                      measured = dialog.GetDurationResult();
                      return wxID_CLOSE;
                  }));
    EXPECT_FALSE(measured.empty());
    EXPECT_FALSE(fs::exists(path.string() + ".lock"));
    // Three cancelled dialogs and one that only measures must leave every byte as it was.
    EXPECT_EQ(testing::read_file(path), before);
}

TEST_F(MainFrameTest, ADoubleClickOpensTheEventsEditorOrANewEventAtTheClickedTime) {
    setup_drassel();
    const fs::path path = tutorial_copy();
    const std::string before = testing::read_file(path);
    MainFrame& frame = open({path.string()});
    MainCanvas& canvas = *frame.chronark_panel().chronark_canvas();
    const auto [event, at] = event_box(canvas, "Drag me");
    ASSERT_NE(event, nullptr);
    // Sends only the double-click event, without the presses that come before it on a real mouse.
    // The dialog opens and closes inside this call.
    const auto double_click = [&](wxPoint point) {
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.SetPosition(point);
        canvas.HandleWindowEvent(click);
    };
    std::string title;
    std::string text;
    wxTEST_DIALOG(double_click(at), AnswerModal<EditEventDialog>([&](EditEventDialog& dialog) {
                      title = dialog.GetTitle().utf8_string();
                      text = dialog.GetName();
                      EXPECT_TRUE(fs::exists(path.string() + ".lock")) << "the editor's gate";
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(title, "Edit Event");
    EXPECT_EQ(text, "Drag me");

    // The bottom left corner, two pixels in. The next check makes sure no event lies there, or the
    // double-click would edit that one instead of creating a new one.
    const wxPoint empty(2, canvas.GetClientSize().GetHeight() - 2);
    ASSERT_EQ(canvas.GetEventAt(empty.x, empty.y), nullptr);
    // Only the horizontal position decides the time.
    const Time clicked = canvas.GetTimeAt(empty.x);
    std::optional<TimePeriod> period;
    wxTEST_DIALOG(double_click(empty), AnswerModal<EditEventDialog>([&](EditEventDialog& dialog) {
                      title = dialog.GetTitle().utf8_string();
                      period = dialog.GetPeriod();
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(title, "Create Event");
    ASSERT_TRUE(period);
    // A new event starts as a point in time, with no length.
    EXPECT_EQ(period->start_time(), period->end_time());
    // The editor works in whole minutes: a click at 10:15:42 gives 10:15, which is 42 seconds off
    // and under the limit of 60.
    EXPECT_LT(clicked - period->start_time(), testing::gregorian_seconds(60))
        << "the clicked time, to the minute the editor shows";
    EXPECT_EQ(testing::read_file(path), before);
}

TEST_F(MainFrameTest, GotoUrlHandsTheChosenAddressToTheBrowser) {
    const fs::path path = tutorial_copy();
    MainFrame& frame = open({path.string()});
    MainCanvas& canvas = *frame.chronark_panel().chronark_canvas();
    const auto [event, at] = event_box(canvas, "Drag me");
    ASSERT_NE(event, nullptr);
    safe_locking(frame.controller(), [&, &event = event] {
        auto stored = frame.chronark()->find_event_with_id(*event->get_id());
        // Semicolons separate the addresses. This text splits into an address, a blank and another
        // address; the blank gets no menu item, so the submenu has two.
        stored->set_hyperlink("https://a.example/x&y; ;https://b.example");
        frame.chronark()->save_event(stored);
    });
    // Lets the canvas take in the saved event before it is pressed.
    testing::pump_events();
    std::vector<std::string> opened;
    // Records the addresses, so no real browser starts during the test.
    const BrowserLauncher previous = set_browser_launcher([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    auto& commands = frame.chronark_panel().canvas_commands();
    const auto menu = commands.make_menu(commands.commands().right_press(at.x, at.y));
    const int goto_url = menu->FindItem("Goto URL");
    ASSERT_NE(goto_url, wxNOT_FOUND);
    wxMenu* addresses = menu->FindItem(goto_url)->GetSubMenu();
    ASSERT_EQ(addresses->GetMenuItemCount(), 2U);
    // An ampersand in a menu label marks the shortcut letter and is removed from the label text.
    // It survives here only if it was doubled when the item was made.
    EXPECT_EQ(addresses->FindItemByPosition(0)->GetItemLabelText(), "https://a.example/x&y");
    addresses->SendEvent(addresses->FindItemByPosition(1)->GetId());
    // The launcher is shared by the whole program, so the earlier one is put back for later tests.
    set_browser_launcher(previous);
    // Only the chosen address is opened, trimmed of the text around it.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://b.example"}));
}

TEST_F(MainFrameTest, ADoubleClickOnAMilestoneOpensTheMilestoneEditor) {
    setup_drassel();
    const fs::path path = tutorial_copy();
    MainFrame& frame = open({path.string()});
    MainCanvas& canvas = *frame.chronark_panel().chronark_canvas();
    // The middle of the shown period, so the milestone is sure to be in view and to get a box.
    const Time middle = canvas.GetTimePeriod().mean_time();
    safe_locking(frame.controller(), [&] {
        frame.chronark()->save_event(frame.chronark()->new_milestone(
            {.time_period = TimePeriod(middle, middle), .text = "M"}));
    });
    // The box exists only after a repaint; before that event_box() would not find the milestone.
    testing::pump_events();
    const auto [milestone, at] = event_box(canvas, "M");
    ASSERT_NE(milestone, nullptr);
    // Read after the milestone was saved, so the comparison at the end covers the dialog alone.
    const std::string before = testing::read_file(path);
    wxMouseEvent double_click(wxEVT_LEFT_DCLICK);
    double_click.SetPosition(at);
    std::string title;
    wxTEST_DIALOG(canvas.HandleWindowEvent(double_click),
                  AnswerModal<EditMilestoneDialog>([&](EditMilestoneDialog& dialog) {
                      title = dialog.GetTitle().utf8_string();
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(title, "Edit Milestone");
    EXPECT_EQ(testing::read_file(path), before);
}

TEST_F(MainFrameTest, TheDeleteKeyAsksAndNoKeepsTheFileButClearsTheSelection) {
    const fs::path path = tutorial_copy();
    MainFrame& frame = open({path.string()});
    MainCanvas& canvas = *frame.chronark_panel().chronark_canvas();
    const auto [event, at] = event_box(canvas, "Drag me");
    ASSERT_NE(event, nullptr);
    const std::string before = testing::read_file(path);
    wxUIActionSimulator keys;
    keys.MouseMove(canvas.ClientToScreen(at));
    keys.MouseClick();
    // Waits for the focus as well as the selection, since simulated keys go to the window that has
    // the focus.
    ASSERT_TRUE(testing::pump_events_until(
        [&] { return canvas.IsEventSelected(*event) && canvas.HasFocus(); }));
    SeenMessageBox seen;
    // The key is handled in the event loop, so the pumping has to happen inside the wrapped block,
    // where the box can be answered. It stops once the message has been seen.
    wxTEST_DIALOG(
        {
            keys.Char(WXK_DELETE);
            testing::pump_events_until([&] { return !seen.message.empty(); });
        },
        ExpectMessageBox(wxID_NO, &seen));
    EXPECT_EQ(seen.message, "Are you sure you want to delete this event?");
    // The answer No keeps the event but still ends the selection.
    EXPECT_TRUE(canvas.GetSelectedEvents().empty());
    EXPECT_EQ(testing::read_file(path), before);

    const TimePeriod shown = canvas.GetTimePeriod();
    keys.Char(WXK_LEFT, wxMOD_ALT);
    EXPECT_TRUE(testing::pump_events_until([&] {
        // The period moves by its own length times the scroll factor, so a longer view moves
        // further. The result has to be exact, which also shows that the key was handled once.
        return canvas.GetTimePeriod() ==
               shown.move_delta(shown.delta() * Number(LEFT_RIGHT_SCROLL_FACTOR));
    })) << "Alt+Left shows later times";
}

TEST_F(MainFrameTest, ADoubleClickTogglesTheSelectionOnceAndAltArrowsNudgeTheView) {
    setup_drassel();
    const fs::path path = tutorial_copy();
    MainFrame& frame = open({path.string()});
    MainCanvas& canvas = *frame.chronark_panel().chronark_canvas();
    const auto [event, at] = event_box(canvas, "Drag me");
    ASSERT_NE(event, nullptr);
    wxMouseEvent double_click(wxEVT_LEFT_DCLICK);
    double_click.SetPosition(at);
    wxTEST_DIALOG(canvas.HandleWindowEvent(double_click),
                  AnswerModal<EditEventDialog>([](EditEventDialog&) { return wxID_CANCEL; }));
    // A second toggle would leave the event unselected, as it was before the double-click.
    EXPECT_TRUE(canvas.IsEventSelected(*event)) << "toggled by the panel, not again by the canvas";

    const TimePeriod shown = canvas.GetTimePeriod();
    wxKeyEvent right(wxEVT_KEY_DOWN);
    right.m_keyCode = WXK_RIGHT;
    right.m_altDown = true;
    canvas.HandleWindowEvent(right);
    // The negative factor moves the view to earlier times, by as much as the other arrow moves it
    // to later ones.
    EXPECT_EQ(canvas.GetTimePeriod(),
              shown.move_delta(shown.delta() * Number(-LEFT_RIGHT_SCROLL_FACTOR)));
    wxKeyEvent plain(wxEVT_KEY_DOWN);
    plain.m_keyCode = WXK_LEFT;
    canvas.HandleWindowEvent(plain);
    // The same period as after the first key: without Alt the arrow does not move the view.
    EXPECT_EQ(canvas.GetTimePeriod(),
              shown.move_delta(shown.delta() * Number(-LEFT_RIGHT_SCROLL_FACTOR)))
        << "a plain arrow goes on to the canvas, which has no use for it";
}

// A copy of the tutorial shown in the main window, with the selected event "Drag me" and the
// centre of its box, where its move handle is.
class MainFrameDragTest : public MainFrameTest {
  protected:
    // The order matters: the box is known only after the window has painted, and the move handle
    // needs a selected event. If a check fails here, the test body does not run.
    void SetUp() override {
        path = tutorial_copy();
        canvas = open({path.string()}).chronark_panel().chronark_canvas();
        std::tie(event, from) = event_box(*canvas, "Drag me");
        ASSERT_NE(event, nullptr);
        // Kept as a value of its own, because the drag changes the event's period.
        before = event->get_time_period();
        mouse.MouseMove(canvas->ClientToScreen(from));
        mouse.MouseClick();
        ASSERT_TRUE(testing::pump_events_until([&] { return canvas->IsEventSelected(*event); }));
        // Past the double-click time, so that the next press is a press of its own.
        testing::pump_events_until([] { return false; }, std::chrono::milliseconds(600));
    }

    // Presses on the move handle and drags 150 pixels to the right, holding the button.
    void drag_right() {
        mouse.MouseDown();
        testing::pump_events();
        // Fifteen steps of 10 pixels, with pumping after each so that they arrive as separate
        // movements and not as one jump. The button is still down afterwards, and the caller has
        // to release it.
        for (int x = from.x + 10; x <= from.x + 150; x += 10) {
            mouse.MouseMove(canvas->ClientToScreen(wxPoint(x, from.y)));
            testing::pump_events();
        }
    }
    TimePeriod stored_period() {
        // Loads the document again from disk, so unsaved changes in the window do not show. The
        // event has to be in the file.
        return import_db_from_chronark_xml(path)
            ->find_event_with_id(*event->get_id())
            ->get_time_period();
    }

    fs::path path;
    // Belongs to the window and must not be used after close().
    MainCanvas* canvas = nullptr;
    std::shared_ptr<Event> event;
    wxPoint from;
    // Empty until SetUp() stores the period the event has before the drag.
    std::optional<TimePeriod> before;
    wxUIActionSimulator mouse;
};

TEST_F(MainFrameDragTest, ADragByMouseMovesAnEventAndRewritesTheFileOnce) {
    // Created before the drag, so a write during it would be counted too.
    testing::FileWriteCounter writes(path);
    drag_right();
    EXPECT_TRUE(canvas->HasCapture()) << "the drag holds the mouse";
    EXPECT_EQ(writes.count(), 0) << "nothing is written before the release";
    mouse.MouseUp();
    // Waits for the first write and then pumps once more, so a second write would have time to
    // show up in the count.
    EXPECT_TRUE(testing::pump_events_until([&] { return writes.count() > 0; }));
    testing::pump_events();
    EXPECT_EQ(writes.count(), 1);
    EXPECT_FALSE(canvas->HasCapture());
    testing::save_png(*canvas, "main_frame_canvas_after_drag");

    const TimePeriod after = stored_period();
    // A later start with the same length: the event was moved and not stretched.
    EXPECT_GT(after.start_time(), before->start_time());
    EXPECT_EQ(after.delta(), before->delta());
    // The window and the file must agree after the move.
    EXPECT_EQ(frame_->chronark()->find_event_with_id(*event->get_id())->get_time_period(), after);
}

TEST_F(MainFrameDragTest, ClosingTheWindowDuringADragPutsTheEventBackAndFreesTheLock) {
    drag_right();
    ASSERT_TRUE(canvas->HasCapture());
    EXPECT_TRUE(fs::exists(path.string() + ".lock")) << "the move holds the edit gate";
    close();
    // Releases the button so that it is not still held when the next test starts.
    mouse.MouseUp();
    testing::pump_events();
    // The half-finished move must not reach the file, even though closing writes to it.
    EXPECT_EQ(stored_period(), *before);
    EXPECT_FALSE(fs::exists(path.string() + ".lock"));
}

TEST_F(MainFrameDragTest, EscapeDuringADragPutsTheEventBackAndWritesNothing) {
    testing::FileWriteCounter writes(path);
    drag_right();
    ASSERT_TRUE(canvas->HasCapture());
    // Sent with the button still down, in the middle of the move.
    mouse.Char(WXK_ESCAPE);
    testing::pump_events();
    EXPECT_FALSE(canvas->HasCapture());
    // The release after Escape must not finish the cancelled move, so the checks come after it.
    mouse.MouseUp();
    testing::pump_events();
    // Both the event in memory and the one in the file have their old period, and the count shows
    // that the file was not written and then restored.
    EXPECT_EQ(frame_->chronark()->find_event_with_id(*event->get_id())->get_time_period(), *before);
    EXPECT_EQ(stored_period(), *before);
    EXPECT_EQ(writes.count(), 0);
}

TEST_F(MainFrameTest, TheProxiesReachTheCanvasAndTheCategories) {
    MainFrame& frame = open({":tutorial:"});
    DrawingAreaProxy drawing_area(frame);
    const std::string font = frame.config().event_font();
    drawing_area.vertical_zoom_in();
    // Zooming vertically changes the event font. The new font goes into the settings, and the
    // appearance takes it from there.
    EXPECT_NE(frame.config().event_font(), font);
    EXPECT_EQ(frame.config().event_font(), frame.chronark_panel().GetAppearance().get_event_font());
    const auto length = drawing_area.view_properties().get_displayed_period()->delta();
    drawing_area.zoom_in();
    EXPECT_LT(drawing_area.view_properties().get_displayed_period()->delta(), length);

    SidebarProxy sidebar(frame);
    const auto categories = frame.chronark()->get_categories();
    ASSERT_FALSE(categories.empty());
    int notifications = 0;
    // Has a name so that it lives until the end of the test.
    const Subscription counting =
        frame.view_properties().listen_for_any([&notifications] { ++notifications; });
    sidebar.check_categories(categories);
    // A check that changes nothing must not cause a redraw for its listeners.
    EXPECT_EQ(notifications, 0) << "all were visible already";
    sidebar.uncheck_categories(categories);
    // One notification for the whole list, not one for each category in it.
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(frame.view_properties().is_category_visible(*categories.front()));
    sidebar.check_categories(categories);
    EXPECT_EQ(notifications, 2);
    EXPECT_TRUE(frame.view_properties().is_category_visible(*categories.back()));
}

TEST_F(MainFrameTest, TheSidebarFollowsItsSettingAndKeepsItsWidth) {
    MainFrame& frame = open({":tutorial:"});
    ChronarkPanel& panel = frame.chronark_panel();
    frame.config().set_show_sidebar(true);
    ASSERT_TRUE(panel.splitter()->IsSplit());
    // As a drag of the sash ends.
    panel.splitter()->SetSashPosition(260);
    // Setting the position from code is not a user's drag, so the event that ends a drag is sent
    // as well; the panel learns the new width from it.
    wxSplitterEvent moved(wxEVT_SPLITTER_SASH_POS_CHANGED, panel.splitter());
    moved.SetSashPosition(260);
    panel.splitter()->ProcessWindowEvent(moved);
    EXPECT_EQ(panel.sidebar_width(), 260);

    frame.config().set_show_sidebar(false);
    EXPECT_FALSE(panel.splitter()->IsSplit());
    // Only the canvas is left in the splitter while the sidebar is hidden.
    EXPECT_EQ(panel.splitter()->GetWindow1(), panel.chronark_canvas());
    frame.config().set_show_sidebar(true);
    EXPECT_TRUE(panel.splitter()->IsSplit());
    // The width from before the sidebar was hidden, not a default one.
    EXPECT_EQ(panel.splitter()->GetSashPosition(), 260);
    close();
    // A fresh object that reads the file, so the width must have been written when the window
    // closed.
    Config stored{ApplicationArguments(settings.string(), false, {})};
    stored.read();
    EXPECT_EQ(stored.sidebar_width(), 260);
}

TEST_F(MainFrameTest, TheSidebarsEventsReachTheViewProperties) {
    MainFrame& frame = open({":tutorial:"});
    int notifications = 0;
    const Subscription counting =
        frame.view_properties().listen_for_any([&notifications] { ++notifications; });
    wxWindow& sidebar = *frame.chronark_panel().sidebar();
    // The events are sent from the sidebar with the sidebar as their source, as if its own
    // controls had caused them.
    CatsViewChangedEvent individually(true);
    individually.SetEventObject(&sidebar);
    sidebar.ProcessWindowEvent(individually);
    EXPECT_TRUE(frame.view_properties().view_cats_individually());
    // A filter that accepts no event, so the filtered list at the end must be empty although the
    // document has events.
    LabelsChangedEvent labels([](const Event&) { return false; });
    labels.SetEventObject(&sidebar);
    sidebar.ProcessWindowEvent(labels);
    // One notification for each of the two events sent.
    EXPECT_EQ(notifications, 2);
    EXPECT_TRUE(frame.view_properties().filter_events(frame.chronark()->get_all_events()).empty());
}

TEST_F(MainFrameTest, AnErrorInAMenuOrTimerHandlerShowsTheCrashReportAndTheProgramGoesOn) {
    // Reserved ids, so the two items cannot collide with those of the window's other menus.
    const int throwing_item = wxWindow::NewControlId();
    const int working_item = wxWindow::NewControlId();
    int worked = 0;
    // Runs while open() builds the window. The menu bar takes over the menu, so it is not deleted
    // here.
    MainFrame& frame = open({}, [&](MainFrame& menus_frame, wxMenuBar& bar) {
        auto* menu = new wxMenu;
        menu->Append(throwing_item, "Fail");
        menu->Append(working_item, "Work");
        bar.Append(menu, "&Test");
        menus_frame.Bind(
            wxEVT_MENU, [](wxCommandEvent&) { throw ValueError("boom"); }, throwing_item);
        menus_frame.Bind(
            wxEVT_MENU, [&worked](wxCommandEvent&) { ++worked; }, working_item);
    });
    // The handler is shared by the whole program; the last line of the test puts the earlier one
    // back.
    const UnexpectedErrorHandler previous = set_unexpected_error_handler(report_unexpected_error);

    SeenText seen;
    wxCommandEvent fail(wxEVT_MENU, throwing_item);
    // HandleWindowEvent() catches what a handler throws and passes it on to the application, where
    // ProcessEvent() would let it out into the test.
    wxTEST_DIALOG(frame.HandleWindowEvent(fail), ExpectTextDisplay(&seen));
    EXPECT_EQ(seen.title, "Feedback");
    // The report names the exception with its namespace and its message, then lists the stack from
    // frame 0.
    EXPECT_THAT(seen.text, StartsWith("An unexpected error has occurred. Help us fix it by "
                                      "reporting the error through this form. \n\n"
                                      "chronark::ValueError: boom\n\nStacktrace:\n\n    #0 "));
    EXPECT_THAT(seen.text, HasSubstr("\n\nEnvironment:\n\n    Chronark version: "));
    EXPECT_THAT(seen.text, HasSubstr("\n    GUI toolkit version: wxWidgets 3.2"));
    EXPECT_THAT(seen.text, ::testing::EndsWith("\n    Locale sample date: 3333-11-22"));

    // The window is the timer's owner, so it receives the timer events. They carry the id
    // wxWidgets chose for the timer.
    wxTimer timer(&frame);
    frame.Bind(
        wxEVT_TIMER, [](wxTimerEvent&) { throw std::runtime_error("tick"); }, timer.GetId());
    SeenText from_timer;
    // The timer fires only while events are pumped, so the waiting takes place inside the wrapped
    // block.
    wxTEST_DIALOG(
        {
            timer.StartOnce(1);
            testing::pump_events_until([&from_timer] { return !from_timer.text.empty(); });
        },
        ExpectTextDisplay(&from_timer));
    // An exception from the standard library is reported by type and message in the same way as
    // one of the program's own.
    EXPECT_THAT(from_timer.text, HasSubstr("\n\nstd::runtime_error: tick\n\nStacktrace:\n\n"));

    // After two errors the same window still runs its handlers.
    wxCommandEvent work(wxEVT_MENU, working_item);
    frame.HandleWindowEvent(work);
    EXPECT_EQ(worked, 1);
    set_unexpected_error_handler(previous);
}

}  // namespace
}  // namespace chronark
