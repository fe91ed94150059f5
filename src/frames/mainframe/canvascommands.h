#pragma once

#include "calendar/timevalue.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

class EditController;
class Event;
class MemoryDB;

// Half a percent of the displayed period's length per Alt+arrow press.
inline constexpr double LEFT_RIGHT_SCROLL_FACTOR = 0.005;

// What the canvas commands ask of the document panel's canvas, in canvas pixels of its
// last paint. The panel implements it over the canvas widget; tests use a fake.
class CommandCanvas {
  public:
    virtual ~CommandCanvas() = default;

    // The shown document, or null.
    virtual MemoryDB* GetDb() = 0;
    // The topmost event whose box holds the point, or null.
    virtual std::shared_ptr<Event> GetEventAt(std::int64_t x, std::int64_t y) = 0;
    virtual Time GetTimeAt(std::int64_t x) = 0;
    virtual std::vector<std::shared_ptr<Event>> GetSelectedEvents() = 0;
    virtual void SetEventSelected(const Event& event, bool selected) = 0;
    virtual void ClearSelectedEvents() = 0;
    // The neighbour in drawing order among the overlapping events, or null, and the
    // direction: above 0 when the event goes after the neighbour.
    virtual std::pair<std::shared_ptr<Event>, int> GetClosestOverlappingEvent(const Event& event,
                                                                              bool up) = 0;
    virtual void SetEventStickyBalloon(const Event& event, bool sticky) = 0;
    // Moves the displayed period by the factor of its length.
    virtual void Scroll(double factor) = 0;
    virtual void Redraw() = 0;
};

// The entries of the canvas's context menu.
enum class ContextEntry {
    edit,
    duplicate,
    measure_duration,
    delete_events,
    mark_done,
    select_category,
    select_container,
    sticky_balloon,
    goto_url,
};

// One entry of the context menu: its translated label and, for "Goto URL", the addresses
// of its submenu.
struct ContextMenuItem {
    ContextEntry entry;
    std::string label;
    std::vector<std::string> urls;

    friend bool operator==(const ContextMenuItem&, const ContextMenuItem&) = default;
};

// The context menu for the selection, in the order it shows.
std::vector<ContextMenuItem> build_context_menu(
    const std::vector<std::shared_ptr<Event>>& selection);

// The addresses of a hyperlink text: the pieces between ";", blanks around them removed,
// empty pieces left out.
std::vector<std::string> hyperlink_addresses(std::string_view hyperlink);

// The keys the canvas commands handle; everything else is `other`.
enum class CanvasKey { delete_key, up, down, left, right, other };

// What the canvas commands need of the main window: the edit gate, the question box, the
// failure report and the dialogs they open. Each dialog's entry function gates itself
// where it does so by its own contract.
class CanvasCommandHost {
  public:
    virtual ~CanvasCommandHost() = default;

    virtual EditController& edit_controller() = 0;
    // The box titled "Question" with Yes and No, No preselected; true for Yes.
    virtual bool ask_question(const std::string& question) = 0;
    // Shows a failure of a command (a failed write of the document, say).
    virtual void show_failure(const std::exception_ptr& failure) = 0;

    virtual void open_event_editor_for(const std::shared_ptr<Event>& event) = 0;
    virtual void open_milestone_editor_for(const std::shared_ptr<Event>& milestone) = 0;
    virtual void open_create_event_editor(const Time& start, const Time& end) = 0;
    virtual void open_duplicate_event_dialog_for_event() = 0;
    virtual void open_measure_duration_dialog(const std::optional<std::string>& category) = 0;
    // These two rely on their caller's gate.
    virtual void open_set_category_dialog_for_selected_events() = 0;
    virtual void open_set_container_dialog_for_selected_events() = 0;
    virtual void open_url(const std::string& url) = 0;
};

// The commands the user gives on the document panel's canvas: double click, the context
// menu and the keys. Stateless between commands: each reads the canvas's selection when it
// runs. Every command that changes the document passes the edit gate once and is one
// transaction; an event that vanished meanwhile (an undo) is left alone.
class CanvasCommands {
  public:
    CanvasCommands(CommandCanvas& canvas, CanvasCommandHost& host) : canvas_(canvas), host_(host) {}

    // Opens the editor of the event at the point, or the editor of a new event at the
    // time there. False in a read-only document: the click then goes no further.
    bool left_double_click(std::int64_t x, std::int64_t y);
    // Adds the event at the point to the selection and answers the menu to show; no menu
    // beside every event and in a read-only document.
    std::vector<ContextMenuItem> right_press(std::int64_t x, std::int64_t y);
    void run(ContextEntry entry);
    // Whether the key goes on to the canvas.
    bool key_down(CanvasKey key, bool alt);

    void move_selected_event_up() { move_selected_event(true); }
    void move_selected_event_down() { move_selected_event(false); }
    void delete_selected_events();
    void mark_selected_events_done();

  private:
    void edit(const std::shared_ptr<Event>& event);
    void move_selected_event(bool up);
    void gated(const std::function<void()>& edit);
    std::shared_ptr<Event> selected_event();

    CommandCanvas& canvas_;
    CanvasCommandHost& host_;
};

}  // namespace chronark
