/*
 * Carries mouse and key input from the canvas widget to the canvas commands, and the commands'
 * requests back to the widget and the main window. One adapter forwards canvas queries and
 * changes, another opens dialogs and message boxes, and the bindings class owns both along with
 * the commands that use them. Each handler runs its command inside guarded, so an exception ends
 * up in an error box.
 */
#include "wxgui/frames/mainframe/canvascommandbindings.h"

#include "canvas/data/event.h"
#include "utils/utils.h"
#include "wxgui/canvas/chronarkcanvas.h"
#include "wxgui/dialogs/duplicateevent/view.h"
#include "wxgui/dialogs/eventduration/view.h"
#include "wxgui/dialogs/eventeditor/view.h"
#include "wxgui/dialogs/milestone/view.h"
#include "wxgui/dialogs/setcategory/view.h"
#include "wxgui/dialogs/setcontainer/view.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/utils/browser.h"
#include "wxgui/utils/messages.h"

#include <wx/control.h>
#include <wx/menu.h>

namespace chronark {

namespace {

// A text as a menu label shows it: no mnemonic, no accelerator.
wxString plain_label(const std::string& text) {
    // An ampersand marks a mnemonic in a menu label and a tab starts the accelerator, and an
    // address may hold either. For example, "a?x=1&y=2" becomes "a?x=1&&y=2", which the menu shows
    // with a single ampersand.
    wxString label = wxControl::EscapeMnemonics(wxString::FromUTF8(text));
    label.Replace("\t", " ");
    return label;
}

}  // namespace

CanvasKey canvas_key(int key_code) {
    switch (key_code) {
        case WXK_DELETE:
            return CanvasKey::delete_key;
        case WXK_UP:
            return CanvasKey::up;
        case WXK_DOWN:
            return CanvasKey::down;
        // The numeric pad's left and right arrows count as the plain ones. Its up and down arrows
        // have no case and come out as other.
        case WXK_LEFT:
        case WXK_NUMPAD_LEFT:
            return CanvasKey::left;
        case WXK_RIGHT:
        case WXK_NUMPAD_RIGHT:
            return CanvasKey::right;
        default:
            return CanvasKey::other;
    }
}

MemoryDB* WidgetCommandCanvas::GetDb() {
    return canvas_.GetDb();
}

std::shared_ptr<Event> WidgetCommandCanvas::GetEventAt(std::int64_t x, std::int64_t y) {
    // The commands work with 64-bit coordinates and the widget with int, so values must fit an
    // int. Those from mouse events do, as they start out as wxPoint fields.
    return canvas_.GetEventAt(static_cast<int>(x), static_cast<int>(y));
}

Time WidgetCommandCanvas::GetTimeAt(std::int64_t x) {
    return canvas_.GetTimeAt(static_cast<int>(x));
}

std::vector<std::shared_ptr<Event>> WidgetCommandCanvas::GetSelectedEvents() {
    return canvas_.GetSelectedEvents();
}

void WidgetCommandCanvas::SetEventSelected(const Event& event, bool selected) {
    canvas_.SetEventSelected(event, selected);
}

void WidgetCommandCanvas::ClearSelectedEvents() {
    canvas_.ClearSelectedEvents();
}

std::pair<std::shared_ptr<Event>, int> WidgetCommandCanvas::GetClosestOverlappingEvent(
    const Event& event, bool up) {
    return canvas_.GetClosestOverlappingEvent(event, up);
}

void WidgetCommandCanvas::SetEventStickyBalloon(const Event& event, bool sticky) {
    canvas_.SetEventStickyBalloon(event, sticky);
}

void WidgetCommandCanvas::Scroll(double factor) {
    canvas_.Scroll(factor);
}

void WidgetCommandCanvas::Redraw() {
    canvas_.Redraw();
}

EditController& MainFrameCommandHost::edit_controller() {
    return frame_.controller();
}

bool MainFrameCommandHost::ask_question(const std::string& question) {
    // Any answer but Yes, including a closed box, counts as a no.
    return _ask_question(question, &parent_) == wxID_YES;
}

void MainFrameCommandHost::show_failure(const std::exception_ptr& failure) {
    frame_.DisplayErrorMessage(ex_msg(failure), false);
}

void MainFrameCommandHost::open_event_editor_for(const std::shared_ptr<Event>& event) {
    // The namespace qualifier is needed in these forwarding methods: the member of the same name
    // hides the free function.
    chronark::open_event_editor_for(frame_, event);
}

void MainFrameCommandHost::open_milestone_editor_for(const std::shared_ptr<Event>& milestone) {
    chronark::open_milestone_editor_for(frame_, milestone);
}

void MainFrameCommandHost::open_create_event_editor(const Time& start, const Time& end) {
    // Without an open document there is nothing to create an event in, so no editor opens.
    if (MemoryDB* document = frame_.chronark()) {
        chronark::open_create_event_editor(frame_.controller(), &parent_, frame_.config(),
                                           *document, start, end);
    }
}

void MainFrameCommandHost::open_duplicate_event_dialog_for_event() {
    chronark::open_duplicate_event_dialog_for_event(frame_);
}

void MainFrameCommandHost::open_measure_duration_dialog(
    const std::optional<std::string>& category) {
    chronark::open_measure_duration_dialog(frame_, category);
}

void MainFrameCommandHost::open_set_category_dialog_for_selected_events() {
    chronark::open_set_category_dialog_for_selected_events(frame_);
}

void MainFrameCommandHost::open_set_container_dialog_for_selected_events() {
    chronark::open_set_container_dialog_for_selected_events(frame_);
}

void MainFrameCommandHost::open_url(const std::string& url) {
    open_address_in_browser(url, &parent_);
}

// The commands keep working through command_canvas_ and the host, so the class declares commands_
// after both: members are built in declaration order and destroyed in reverse.
CanvasCommandBindings::CanvasCommandBindings(ChronarkCanvas& canvas,
                                             std::unique_ptr<CanvasCommandHost> host)
    : canvas_(canvas),
      command_canvas_(canvas),
      host_(std::move(host)),
      commands_(command_canvas_, *host_) {
    canvas_.Bind(wxEVT_LEFT_DCLICK, &CanvasCommandBindings::on_left_double_click, this);
    canvas_.Bind(wxEVT_RIGHT_DOWN, &CanvasCommandBindings::on_right_down, this);
    canvas_.Bind(wxEVT_KEY_DOWN, &CanvasCommandBindings::on_key_down, this);
}

CanvasCommandBindings::~CanvasCommandBindings() {
    // The canvas holds a raw pointer to this object in each binding, so the bindings must go
    // before the object does. Unbind finds a binding only when given the same event type, method
    // and object as Bind.
    canvas_.Unbind(wxEVT_LEFT_DCLICK, &CanvasCommandBindings::on_left_double_click, this);
    canvas_.Unbind(wxEVT_RIGHT_DOWN, &CanvasCommandBindings::on_right_down, this);
    canvas_.Unbind(wxEVT_KEY_DOWN, &CanvasCommandBindings::on_key_down, this);
}

void CanvasCommandBindings::guarded(const std::function<void()>& command) {
    // Exceptions must not travel through the toolkit's event loop. What a command changed before
    // it threw stays changed, as nothing is rolled back here.
    try {
        command();
    } catch (...) {
        host_->show_failure(std::current_exception());
    }
}

void CanvasCommandBindings::on_left_double_click(wxMouseEvent& event) {
    const wxPoint at = event.GetPosition();
    const bool alt = event.AltDown();
    guarded([&] {
        // The command's result decides whether the selection is toggled at the clicked point. If
        // the command throws, the toggle is skipped too.
        if (commands_.left_double_click(at.x, at.y)) {
            canvas_.ToggleEventSelection(at.x, at.y, alt);
        }
    });
}

void CanvasCommandBindings::on_right_down(wxMouseEvent& event) {
    const wxPoint at = event.GetPosition();
    guarded([&] {
        const auto items = commands_.right_press(at.x, at.y);
        if (!items.empty()) {
            // PopupMenu returns only once the menu is closed, so the local pointer keeps the menu
            // alive long enough.
            const auto menu = make_menu(items);
            canvas_.PopupMenu(menu.get());
        }
    });
    // Stands outside the guarded part, so the canvas's own right-press handling still runs after a
    // failure or an empty menu.
    event.Skip();
}

void CanvasCommandBindings::on_key_down(wxKeyEvent& event) {
    // Starts as true so that a key whose command throws still goes on to the next handler.
    bool passed_on = true;
    guarded(
        [&] { passed_on = commands_.key_down(canvas_key(event.GetKeyCode()), event.AltDown()); });
    event.Skip(passed_on);
}

std::unique_ptr<wxMenu> CanvasCommandBindings::make_menu(
    const std::vector<ContextMenuItem>& items) {
    // The handlers bound below capture this, so the returned menu must not be used after the
    // bindings are gone.
    auto menu = std::make_unique<wxMenu>();
    for (const auto& item : items) {
        if (item.entry != ContextEntry::goto_url) {
            // Asking for wxID_ANY gives each item an id of its own, which ties its handler to that
            // item alone.
            const int id = menu->Append(wxID_ANY, wxString::FromUTF8(item.label))->GetId();
            menu->Bind(
                wxEVT_MENU,
                [this, entry = item.entry](wxCommandEvent&) {
                    guarded([&] { commands_.run(entry); });
                },
                id);
            continue;
        }
        // A goto_url item becomes a submenu with one line for each address. The raw pointer is
        // released to the parent menu by AppendSubMenu, which then deletes it.
        auto* addresses = new wxMenu;
        for (const auto& url : item.urls) {
            const int id = addresses->Append(wxID_ANY, plain_label(url))->GetId();
            addresses->Bind(
                wxEVT_MENU,
                [this, url](wxCommandEvent&) { guarded([&] { host_->open_url(url); }); }, id);
        }
        menu->AppendSubMenu(addresses, wxString::FromUTF8(item.label));
    }
    return menu;
}

}  // namespace chronark
