/*
 * Hands made-up wx mouse, key and capture events straight to a MainCanvas and checks what becomes
 * of them: calls to the input handler, status texts, and changes of period, divider, font,
 * selection or icon. FakeCanvasFrame stands for the window around the canvas and keeps its
 * settings in a temporary file, while RecordingHandler logs the calls that reach an input handler.
 * Events sent this way are handled before the sending call returns; only the timers for drag
 * scrolling and the hover balloon need the event loop pumped. FileDropTest adds a drop target that
 * works on the same canvas.
 */
#include "wxgui/canvas/maincanvas.h"

#include "canvas/appearance.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/scene.h"
#include "config/dotfile.h"
#include "dataimport/tutorial.h"
#include "general/errors.h"
#include "support/mock_navigation_host.h"
#include "support/temp_dir.h"
#include "utils/utils.h"
#include "wxgui/canvas/filedroptarget.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/utils/failures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace chronark {
namespace {

class FakeCanvasFrame : public MainCanvasFrame {
  public:
    // The stream is a temporary, so the file is closed and complete at the end of that statement,
    // before read() opens it.
    explicit FakeCanvasFrame(const std::string& settings) {
        const auto path = folder.path() / "settings.cfg";
        std::ofstream(path) << "[DEFAULT]\n" << settings;
        config_ = std::make_unique<Config>(ApplicationArguments(path.string(), false, {}));
        config_->read();
    }
    const Config& config() const override { return *config_; }
    NavigationHost& navigation_host() override { return host; }
    Config& settings() override { return *config_; }
    // Counts the questions as well as answering them, so a test can show that a refused action
    // never got as far as asking.
    bool ok_to_edit() override {
        ++gates;
        return gate_open;
    }
    void edit_ends() override {}
    void DisplayStatus(const std::string& text) override { statuses.push_back(text); }

    testing::TempDir folder;
    std::unique_ptr<Config> config_;
    ::testing::NiceMock<testing::MockNavigationHost> host;
    std::vector<std::string> statuses;
    bool gate_open = true;
    int gates = 0;
};

// Writes down every call as text; a press may install a further recorder and take the
// capture, as a drag does.
class RecordingHandler : public InputHandler {
  public:
    // The log is held by reference and must outlive the handler. With a canvas given, a press
    // swaps in a new recorder; that one gets no canvas, so the swap happens once.
    RecordingHandler(std::vector<std::string>& log, MainCanvas* replace_on_press = nullptr)
        : log_(log), canvas_(replace_on_press) {}

    void left_mouse_down(const Cursor& cursor, const Keyboard& keyboard) override {
        log_.push_back("down " + record(cursor, keyboard));
        if (canvas_) {
            // The canvas replaces the handler whose method is still running. The lines below go on
            // using its members, so the canvas must keep the old one alive until the call returns.
            canvas_->SetInputHandler(std::make_unique<RecordingHandler>(log_));
            canvas_->capture_mouse();
            log_.push_back("replaced, still here: " + std::to_string(log_.size()));
        }
    }
    void mouse_moved(const Cursor& cursor, const Keyboard& keyboard) override {
        log_.push_back("moved " + record(cursor, keyboard));
        // The call is logged before the throw. The stored exception can be thrown again on each
        // further move.
        if (throw_on_move) {
            std::rethrow_exception(throw_on_move);
        }
    }
    void left_mouse_up() override { log_.push_back("up"); }
    void dragscroll_timer_fired() override { log_.push_back("tick"); }
    void cancel() override { log_.push_back("cancel"); }

    std::exception_ptr throw_on_move;

  private:
    // The keys appear as a plain number: Alt alone gives 1, Ctrl with Shift gives 6.
    static std::string record(const Cursor& cursor, const Keyboard& keyboard) {
        return std::to_string(cursor.x()) + "," + std::to_string(cursor.y()) + " keys " +
               std::to_string(keyboard.keys_combination());
    }

    std::vector<std::string>& log_;
    MainCanvas* canvas_;
};

class MainCanvasTest : public ::testing::Test {
  protected:
    // The host is declared before the canvas, which is constructed with it, and the canvas thus
    // starts with these settings.
    explicit MainCanvasTest(const std::string& settings = "")
        : host(settings),
          frame(new wxFrame(nullptr, wxID_ANY, "main canvas", wxDefaultPosition, wxSize(900, 600))),
          canvas(new MainCanvas(frame, host)) {
        frame->Show();
        canvas->SetChronark(tutorial.get());
        testing::pump_events();
    }
    // The window goes while the host, the document and the log still exist, since the canvas uses
    // all of them.
    ~MainCanvasTest() override {
        frame->Destroy();
        testing::pump_events();
    }

    // Builds one mouse event with the given modifiers. A wheel delta of 120 is one notch, so a
    // rotation of 120 is a notch forwards and -120 a notch back.
    void send(wxEventType type, int x, int y, int modifiers = wxMOD_NONE, int rotation = 0) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
        event.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
        event.SetAltDown((modifiers & wxMOD_ALT) != 0);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.SetEventObject(canvas);
        canvas->HandleWindowEvent(event);
    }
    // The reference returned is valid only until the canvas gets another handler, so it is of no
    // use after a press that replaces it.
    RecordingHandler& install_recorder(bool replace_on_press = false) {
        auto handler = std::make_unique<RecordingHandler>(log, replace_on_press ? canvas : nullptr);
        RecordingHandler& installed = *handler;
        canvas->SetInputHandler(std::move(handler));
        return installed;
    }
    // Returns true when the canvas used the key up: a handler that leaves an event to others marks
    // it as skipped.
    bool send_escape() {
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(canvas);
        canvas->HandleWindowEvent(escape);
        return !escape.GetSkipped();
    }

    FakeCanvasFrame host;
    std::unique_ptr<MemoryDB> tutorial = create_in_memory_gregorian_tutorial_db();
    wxFrame* frame;
    MainCanvas* canvas;
    std::vector<std::string> log;
};

TEST_F(MainCanvasTest, FeedsPlainRecordsToTheHandlerAndHoldsTheCaptureForTheDragItStarts) {
    install_recorder(true);
    // The press goes to the first recorder, which installs a second one and takes the capture. The
    // motion, the tick and the release below are logged by the second.
    send(wxEVT_LEFT_DOWN, 40, 30, wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_TRUE(canvas->HasFocus());
    EXPECT_TRUE(canvas->HasCapture()) << "the press started a drag";
    send(wxEVT_MOTION, 50, 35, wxMOD_ALT);
    canvas->StartDragscrollTimer(5, true);
    // The tick comes from a timer, so the loop is pumped until it has arrived. The log compared
    // below holds exactly one.
    ASSERT_TRUE(testing::pump_events_until([&] { return log.back() == "tick"; }));
    // The release frees the capture and also reaches the handler, as "up".
    send(wxEVT_LEFT_UP, 50, 35);
    EXPECT_FALSE(canvas->HasCapture());
    EXPECT_EQ(log, (std::vector<std::string>{"down 40,30 keys 6", "replaced, still here: 1",
                                             "moved 50,35 keys 1", "tick", "up"}));
    EXPECT_FALSE(host.statuses.empty()) << "every motion shows the hover text first";
}

TEST_F(MainCanvasTest, ALostCaptureAndEscapeCancelTheDragAndEscapeIsLeftAloneOtherwise) {
    install_recorder(true);
    EXPECT_FALSE(send_escape()) << "without a drag the key goes on to the holder";

    send(wxEVT_LEFT_DOWN, 10, 10);
    ASSERT_TRUE(canvas->HasCapture());
    EXPECT_TRUE(send_escape());
    EXPECT_FALSE(canvas->HasCapture());
    EXPECT_EQ(log.back(), "cancel");

    // The lost capture is checked by itself, with an empty log and no capture held, so the one
    // "cancel" can only come from this event.
    log.clear();
    wxMouseCaptureLostEvent lost(canvas->GetId());
    lost.SetEventObject(canvas);
    canvas->HandleWindowEvent(lost);
    EXPECT_EQ(log, std::vector<std::string>{"cancel"});
}

TEST_F(MainCanvasTest, AFailingHandlerNeverReachesTheToolkit) {
    RecordingHandler& handler = install_recorder();
    // A ValueError is a message for the user and ends in the status line; the runtime_error
    // further down is unexpected and goes to the handler for unhandled failures.
    handler.throw_on_move = std::make_exception_ptr(ValueError("Too far"));
    send(wxEVT_MOTION, 20, 20);
    EXPECT_EQ(host.statuses.back(), "Too far");

    std::vector<std::string> reported;
    set_unhandled_failure_handler(
        [&](std::exception_ptr failure) { reported.push_back(ex_msg(failure)); });
    handler.throw_on_move = std::make_exception_ptr(std::runtime_error("disk full"));
    send(wxEVT_MOTION, 20, 20);
    // The handler set above refers to the local vector and is not bound to the canvas, so it is
    // replaced before the vector goes. From here on an unhandled failure fails the running test.
    set_unhandled_failure_handler([](std::exception_ptr failure) {
        ADD_FAILURE() << "unhandled failure: " << ex_msg(failure);
    });
    EXPECT_EQ(reported, std::vector<std::string>{"disk full"});
}

TEST_F(MainCanvasTest, TheWheelActsByTheModifiersHeld) {
    // A quarter of the width is off the centre, so a zoom around the middle of the canvas would
    // shift the time at the pointer and be noticed.
    const int x = canvas->GetClientSize().GetWidth() / 4;
    struct Case {
        const char* what;
        int modifiers;
        int rotation;
    };
    const Case cases[] = {
        {"Ctrl zooms in around the pointer", wxMOD_CONTROL, 120},
        {"Ctrl away from the user zooms out", wxMOD_CONTROL, -120},
        {"no modifier shows earlier times", wxMOD_NONE, 120},
        {"Alt with Shift scrolls as well", wxMOD_ALT | wxMOD_SHIFT, -120},
        {"Shift moves the divider", wxMOD_SHIFT, 120},
        {"Shift and Ctrl scroll the rows", wxMOD_CONTROL | wxMOD_SHIFT, -120},
        {"Alt makes the event font larger", wxMOD_ALT, 120},
    };
    // The cases share one canvas and each starts from where the last one left it, so the values to
    // compare with are read anew every time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TimePeriod before = canvas->GetTimePeriod();
        const double divider = canvas->GetDividerPosition();
        const int rows = canvas->GetHScrollAmount();
        const std::string font = canvas->GetAppearance().get_event_font();
        const std::string stored_font = host.settings().event_font();
        const Time at_pointer = canvas->GetTimeAt(x);
        send(wxEVT_MOUSEWHEEL, x, 100, c.modifiers, c.rotation);
        const TimePeriod after = canvas->GetTimePeriod();
        switch (c.modifiers) {
            case wxMOD_CONTROL:
                // A forward notch must make the period shorter and a backward one must not. The
                // next check rules out that it stayed the same.
                EXPECT_EQ(after.delta() < before.delta(), c.rotation > 0);
                EXPECT_NE(after.delta(), before.delta());
                // The pointer stands on a whole pixel, so the time under it may differ a little
                // after the zoom, by less than a hundredth of the old period.
                EXPECT_LT(std::abs((canvas->GetTimeAt(x) - at_pointer) / before.delta()), 0.01)
                    << "the time at the pointer stays where it is";
                break;
            case wxMOD_NONE:
            case wxMOD_ALT | wxMOD_SHIFT:
                EXPECT_EQ(after.delta(), before.delta());
                // One notch scrolls a tenth of the period: 120 / 1200 = 0.1, forwards to earlier
                // times and backwards to later ones.
                EXPECT_EQ(after.start_time() - before.start_time(),
                          before.delta() * Number(-c.rotation / 1200.0));
                break;
            case wxMOD_SHIFT:
                EXPECT_EQ(canvas->GetDividerPosition(), divider + 1);
                EXPECT_EQ(after, before);
                break;
            case wxMOD_CONTROL | wxMOD_SHIFT:
                // A notch back adds 25 to the scroll amount of the rows.
                EXPECT_EQ(canvas->GetHScrollAmount(), rows + 25);
                EXPECT_EQ(after, before);
                break;
            case wxMOD_ALT:
                EXPECT_NE(canvas->GetAppearance().get_event_font(), font);
                // The larger font holds for this canvas only and is not written to the settings.
                EXPECT_EQ(host.settings().event_font(), stored_font) << "the settings keep theirs";
                EXPECT_EQ(after, before);
                break;
        }
    }
}

TEST_F(MainCanvasTest, TheHoverBalloonFollowsThePointerHalfASecondLate) {
    const ChronarkScene* scene = canvas->controller().scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->event_data.empty());
    // The rectangle belongs to the scene, which a repaint replaces, so the point is computed from
    // it before any event is sent.
    const Rect& box = scene->event_data.front().box_rect;
    const int x = static_cast<int>(box.x + box.width / 2);
    const int y = static_cast<int>(box.y + box.height / 2);
    const auto event = canvas->GetEventAt(x, y);
    ASSERT_NE(event, nullptr);

    send(wxEVT_MOTION, x, y);
    // Right after the motion only the status line has changed. The hovered event is set later by a
    // timer, which the pumping below waits for.
    EXPECT_EQ(canvas->GetHoveredEvent(), nullptr);
    EXPECT_EQ(host.statuses.back(), event->get_label(*canvas->GetTimeType()));
    ASSERT_TRUE(testing::pump_events_until([&] { return canvas->GetHoveredEvent() != nullptr; }));
    EXPECT_TRUE(*canvas->GetHoveredEvent() == *event);

    // Taking the document away and showing it again ends the hover, so that the next motion starts
    // a new wait.
    canvas->SetChronark(nullptr);
    canvas->SetChronark(tutorial.get());
    send(wxEVT_MOTION, x, y);
    canvas->SetChronark(nullptr);
    // The condition is never true, so this simply lets 700 milliseconds pass, longer than the half
    // second of the balloon.
    testing::pump_events_until([] { return false; }, std::chrono::milliseconds(700));
    EXPECT_EQ(canvas->GetHoveredEvent(), nullptr) << "a new document drops the pending balloon";
}

TEST_F(MainCanvasTest, ADoubleClickInvertsTheSelectionOnlyInAWritableDocument) {
    const Rect& box = canvas->controller().scene()->event_data.front().box_rect;
    const int x = static_cast<int>(box.x + box.width / 2);
    const int y = static_cast<int>(box.y + box.height / 2);
    const auto event = canvas->GetEventAt(x, y);
    ASSERT_NE(event, nullptr);
    // The first double click selects the event and the second takes the selection back.
    send(wxEVT_LEFT_DCLICK, x, y);
    EXPECT_TRUE(canvas->IsEventSelected(*event));
    send(wxEVT_LEFT_DCLICK, x, y);
    EXPECT_FALSE(canvas->IsEventSelected(*event));

    // The event is not selected at this point, so a click that still worked would select it and be
    // seen.
    tutorial->set_readonly();
    send(wxEVT_LEFT_DCLICK, x, y);
    EXPECT_FALSE(canvas->IsEventSelected(*event));
}

class FileDropTest : public MainCanvasTest {
  protected:
    // Finds the tutorial event "Drag me" by its text and aims at the centre of its box, then
    // writes the files to drop. The image header is built with its length of 13 given, because it
    // ends in zero bytes at which a plain string would stop.
    FileDropTest() {
        for (const auto& rects : canvas->controller().scene()->event_data) {
            if (rects.event->get_text() == "Drag me") {
                x = static_cast<int>(rects.box_rect.x + rects.box_rect.width / 2);
                y = static_cast<int>(rects.box_rect.y + rects.box_rect.height / 2);
            }
        }
        event = canvas->GetEventAt(x, y);
        wxImage(200, 100).SaveFile(wxString((files.path() / "wide.png").string()),
                                   wxBITMAP_TYPE_PNG);
        std::ofstream(files.path() / "notes.txt") << "not an image";
        // A header that declares 20000 by 20000 pixels and has nothing after it.
        std::ofstream(files.path() / "huge.gif", std::ios::binary)
            << std::string("GIF89a\x20\x4e\x20\x4e\0\0\0", 13);
    }

    // The names are taken relative to the folder of the test, so "." drops that folder itself.
    bool drop(const std::vector<std::string>& names, int at_x, int at_y) {
        wxArrayString list;
        for (const auto& name : names) {
            list.Add(wxString((files.path() / name).string()));
        }
        return target.OnDropFiles(at_x, at_y, list);
    }
    // Asks the document again, so the result is what was stored and not the state of the event
    // fetched earlier.
    std::optional<Icon> stored_icon() {
        return tutorial->find_event_with_id(*event->get_id())->get_icon();
    }

    testing::TempDir files;
    std::vector<std::string> messages;
    FileDropTarget target{*canvas, [this](const std::string& text) { messages.push_back(text); }};
    int x = 0;
    int y = 0;
    std::shared_ptr<Event> event;
};

TEST_F(FileDropTest, AnImageDroppedOnAnEventBecomesItsIconScaledIntoTheBox) {
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(target.OnDragOver(x, y, wxDragCopy), wxDragCopy);
    // The point 2, 2 lies on no event, so both the hovering and the drop are turned down there,
    // without the host being asked.
    EXPECT_EQ(target.OnDragOver(2, 2, wxDragCopy), wxDragNone);
    EXPECT_FALSE(drop({"wide.png"}, 2, 2)) << "beside every event";
    EXPECT_EQ(host.gates, 0);

    EXPECT_TRUE(drop({"wide.png"}, x, y));
    ASSERT_TRUE(stored_icon());
    // The picture of 200 by 100 is scaled by 0.64, which brings the longer side to 128 and keeps
    // the proportions: 128 by 64.
    EXPECT_EQ(stored_icon()->width(), 128);
    EXPECT_EQ(stored_icon()->height(), 64);
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileDropTest, AnythingButOneReadableImageIsRefusedWithAMessageAndChangesNothing) {
    const auto before = stored_icon();
    struct Case {
        std::vector<std::string> names;
        std::string message;
    };
    const Case cases[] = {
        {{"wide.png", "notes.txt"}, "Drop one image file at a time."},
        {{"notes.txt"}, "notes.txt is not an image file that Chronark can read."},
        {{"missing.png"}, "missing.png could not be read."},
        {{"huge.gif"}, "huge.gif is too large for an icon: 20000 by 20000 pixels."},
        {{"."}, "is a folder, not an image file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        EXPECT_FALSE(drop(c.names, x, y));
        ASSERT_EQ(messages.size(), 1U);
        // Only the end is compared, because the message about the folder starts with a path that
        // differs from run to run.
        EXPECT_THAT(messages.front(), ::testing::EndsWith(c.message));
        EXPECT_EQ(stored_icon(), before);
    }
    EXPECT_EQ(host.gates, 0) << "nothing asks for the gate before the file is known good";

    // With a readable image on an event the host is asked exactly once, and its refusal leaves the
    // icon unchanged.
    host.gate_open = false;
    EXPECT_FALSE(drop({"wide.png"}, x, y));
    EXPECT_EQ(stored_icon(), before);
    EXPECT_EQ(host.gates, 1);
}

class MainCanvasRealTimeTest : public MainCanvasTest {
  protected:
    // The settings reach the configuration file before the canvas is constructed, so the timer
    // must be running without any later change.
    MainCanvasRealTimeTest()
        : MainCanvasTest(
              "real_time_redraw_interval = 5\nreal_time_redraw_interval_navigate = "
              "True\n") {}
};

TEST_F(MainCanvasRealTimeTest, TheStoredRealTimeRedrawHoldsFromTheStart) {
    const RepeatingTimer* timer = canvas->controller().real_time_timer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->is_running());
    // The setting counts seconds and the timer milliseconds, so 5 becomes 5000.
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(canvas->controller().real_time_redraw_navigates());

    // An interval of 0 switches the redraw off. The canvas follows the change of the setting at
    // once and gives up its timer.
    host.settings().set_real_time_redraw_interval(0);
    EXPECT_EQ(canvas->controller().real_time_timer(), nullptr);
}

}  // namespace
}  // namespace chronark
