#pragma once

#include "frames/mainframe/canvascommands.h"

#include <wx/event.h>

#include <functional>
#include <memory>
#include <vector>

class wxKeyEvent;
class wxMenu;
class wxMouseEvent;

namespace chronark {

class ChronarkCanvas;
class MainFrame;

// The canvas commands over the canvas widget.
class WidgetCommandCanvas : public CommandCanvas {
  public:
    explicit WidgetCommandCanvas(ChronarkCanvas& canvas) : canvas_(canvas) {}

    MemoryDB* GetDb() override;
    std::shared_ptr<Event> GetEventAt(std::int64_t x, std::int64_t y) override;
    Time GetTimeAt(std::int64_t x) override;
    std::vector<std::shared_ptr<Event>> GetSelectedEvents() override;
    void SetEventSelected(const Event& event, bool selected) override;
    void ClearSelectedEvents() override;
    std::pair<std::shared_ptr<Event>, int> GetClosestOverlappingEvent(const Event& event,
                                                                      bool up) override;
    void SetEventStickyBalloon(const Event& event, bool sticky) override;
    void Scroll(double factor) override;
    void Redraw() override;

  private:
    ChronarkCanvas& canvas_;
};

// What the canvas commands open, from the main window: its edit gate, the question and
// error boxes over the parent, and the dialogs.
class MainFrameCommandHost : public CanvasCommandHost {
  public:
    MainFrameCommandHost(MainFrame& frame, wxWindow& parent) : frame_(frame), parent_(parent) {}

    EditController& edit_controller() override;
    bool ask_question(const std::string& question) override;
    void show_failure(const std::exception_ptr& failure) override;
    void open_event_editor_for(const std::shared_ptr<Event>& event) override;
    void open_milestone_editor_for(const std::shared_ptr<Event>& milestone) override;
    void open_create_event_editor(const Time& start, const Time& end) override;
    void open_duplicate_event_dialog_for_event() override;
    void open_measure_duration_dialog(const std::optional<std::string>& category) override;
    void open_set_category_dialog_for_selected_events() override;
    void open_set_container_dialog_for_selected_events() override;
    void open_url(const std::string& url) override;

  private:
    MainFrame& frame_;
    wxWindow& parent_;
};

// Binds the canvas's left double click, right press and key press to the canvas
// commands. Bound after the canvas's own handlers, they run before them; the double click
// does not go on, and toggles the selection itself after the command. A failure of a
// command is shown; none reaches the toolkit.
class CanvasCommandBindings {
  public:
    CanvasCommandBindings(ChronarkCanvas& canvas, std::unique_ptr<CanvasCommandHost> host);
    ~CanvasCommandBindings();
    CanvasCommandBindings(const CanvasCommandBindings&) = delete;
    CanvasCommandBindings& operator=(const CanvasCommandBindings&) = delete;

    CanvasCommands& commands() { return commands_; }

    // The menu of the items, as the right press pops it up; its items run the entries.
    std::unique_ptr<wxMenu> make_menu(const std::vector<ContextMenuItem>& items);

  private:
    void on_left_double_click(wxMouseEvent& event);
    void on_right_down(wxMouseEvent& event);
    void on_key_down(wxKeyEvent& event);
    void guarded(const std::function<void()>& command);

    ChronarkCanvas& canvas_;
    WidgetCommandCanvas command_canvas_;
    std::unique_ptr<CanvasCommandHost> host_;
    CanvasCommands commands_;
};

// The canvas key of a toolkit key code.
CanvasKey canvas_key(int key_code);

}  // namespace chronark
