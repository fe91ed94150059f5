/*
 * Simulates a Ctrl-drag on the main canvas, answers the event editor that it opens and checks the
 * event stored in the file. The drag runs in pixels, and the canvas converts positions to times
 * for the bounds that the result must keep.
 */
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "support/gregorian_dates.h"
#include "wxgui/canvas/maincanvas.h"
#include "wxgui/dialogs/eventeditor/view.h"
#include "wxgui/frames/mainframe/chronarkpanel.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/document_frame.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/user_input.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

namespace chronark {
namespace {

using testing::gregorian;
using testing::pump_events;

// Reads the file again on each call, so it can be polled until a save arrives. It returns null
// while no event has that text.
std::shared_ptr<Event> on_disk(const testing::DocumentFrame& document, const std::string& text) {
    for (const auto& event : document.read_back()->get_all_events()) {
        if (event->get_text() == text) {
            return event;
        }
    }
    return nullptr;
}

// A Ctrl-drag over empty space of the main window's canvas opens the event editor for the
// dragged period; what the user types there is stored on OK.
TEST(CreateEventByDragTest, ACtrlDragOnEmptySpaceOpensTheEditorAndOkStoresTheNewEvent) {
    setup_drassel();
    testing::DocumentFrame document{[](MemoryDB& db) {
        db.save_event(
            db.new_event({.time_period = TimePeriod(gregorian(2024, 1, 10), gregorian(2024, 1, 11)),
                          .text = "anchor"}));
        // In a period of 31 days, "anchor" lies about 29 to 32 percent of the way across, left of
        // where the drag begins.
        db.set_displayed_period(TimePeriod(gregorian(2024, 1, 1), gregorian(2024, 2, 1)));
    }};
    MainCanvas& canvas = *document.frame().chronark_panel().chronark_canvas();
    const wxSize size = canvas.GetClientSize();
    // The drag stays 20 pixels above the bottom edge. On a canvas 1000 pixels wide it runs from x
    // 400 to x 600.
    const wxPoint from(size.x * 2 / 5, size.y - 20);
    const wxPoint to(size.x * 3 / 5, size.y - 20);
    // The bounds allow 40 pixels on either side, so on that canvas the period may reach from x 360
    // to x 640.
    const Time earliest = canvas.GetTimeAt(from.x - 40);
    const Time latest = canvas.GetTimeAt(to.x + 40);

    wxUIActionSimulator input;
    const auto drag = [&] {
        input.MouseMove(canvas.ClientToScreen(from));
        pump_events();
        // Ctrl has to be down when the button is pressed, since that moment decides what the drag
        // does. It can be released before the pointer moves.
        input.KeyDown(WXK_CONTROL);
        input.MouseDown();
        pump_events();
        input.KeyUp(WXK_CONTROL);
        // Small steps with the events pumped in between let the canvas see a continuous drag
        // instead of one jump.
        for (int x = from.x + 10; x <= to.x; x += 10) {
            input.MouseMove(canvas.ClientToScreen(wxPoint(x, to.y)));
            pump_events();
        }
        input.MouseUp();
        // The editor opens while events are being handled, so the drag must not return before the
        // event is in the file; otherwise the expected dialog could count as missing.
        testing::pump_events_until([&] { return on_disk(document, "made by a drag") != nullptr; });
    };
    wxTEST_DIALOG(drag(), testing::AnswerModal<EditEventDialog>([](EditEventDialog& dialog) {
                      dialog.Show();
                      pump_events();
                      // Typing and clicking are the editor's own tests' business; here the
                      // pointer still lies on the canvas, where keys and clicks would go.
                      dialog.get<wxTextCtrl>("name").SetValue("made by a drag");
                      testing::save_png(dialog, "event_editor_after_create_drag");
                      testing::press(*dialog.FindWindow(wxID_OK));
                      return dialog.GetReturnCode();
                  }));

    const auto made = on_disk(document, "made by a drag");
    ASSERT_NE(made, nullptr);
    const TimePeriod period = made->get_time_period();
    EXPECT_LT(period.start_time(), period.end_time());
    EXPECT_GE(period.start_time(), earliest);
    EXPECT_LE(period.end_time(), latest);
    // A capture still held after the drag would keep sending mouse input to the canvas.
    EXPECT_FALSE(canvas.HasCapture());
}

}  // namespace
}  // namespace chronark
