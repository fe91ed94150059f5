/*
 * Feeds the toolkit's mouse and timer events to the current input handler and gives that handler a
 * canvas to work on. Handler calls go through dispatch, which stops failures and keeps a replaced
 * handler alive until the outermost call is over. Handlers reach back through InputSide, a thin
 * adapter that forwards to the canvas, so calls can come back into this class while dispatch is
 * running. Releasing the left button and CancelInput both give the mouse capture back. Wheel
 * turns, middle clicks and double clicks act on the canvas without the handler.
 */
#include "wxgui/canvas/maincanvas.h"

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "config/dotfile.h"
#include "general/errors.h"
#include "wxgui/utils/failures.h"

#include <typeinfo>

namespace chronark {

// The canvas as the input states see it: plain numbers in, events out.
class MainCanvas::InputSide : public DragCanvas {
  public:
    explicit InputSide(MainCanvas& canvas) : canvas_(canvas) {}

    std::shared_ptr<Event> GetBalloonAt(std::int64_t x, std::int64_t y) override {
        return canvas_.GetBalloonAt(to_int(x), to_int(y));
    }
    std::shared_ptr<Event> GetEventAt(std::int64_t x, std::int64_t y,
                                      bool prefer_container) override {
        return canvas_.GetEventAt(to_int(x), to_int(y), prefer_container);
    }
    std::optional<std::pair<std::shared_ptr<Event>, int>> GetEventWithHitInfoAt(
        std::int64_t x, std::int64_t y) override {
        return canvas_.GetEventWithHitInfoAt(to_int(x), to_int(y));
    }
    bool IsEventSelected(const Event& event) override { return canvas_.IsEventSelected(event); }
    void SetEventSelected(const Event& event, bool selected) override {
        canvas_.SetEventSelected(event, selected);
    }
    void ClearSelectedEvents() override { canvas_.ClearSelectedEvents(); }
    bool EventHasStickyBalloon(const Event& event) override {
        return canvas_.EventHasStickyBalloon(event);
    }
    void SetEventStickyBalloon(const Event& event, bool sticky) override {
        canvas_.SetEventStickyBalloon(event, sticky);
    }
    bool BalloonsVisible() override { return canvas_.GetAppearance().get_balloons_visible(); }
    void SetHoveredEvent(std::shared_ptr<Event> event) override {
        canvas_.SetHoveredEvent(std::move(event));
    }
    void Redraw() override { canvas_.Redraw(); }
    Time GetTimeAt(std::int64_t x) override { return canvas_.GetTimeAt(to_int(x)); }

    MemoryDB* chronark() override { return canvas_.GetDb(); }
    std::vector<std::shared_ptr<Event>> GetSelectedEvents() override {
        return canvas_.GetSelectedEvents();
    }
    bool EventIsPeriod(const Event& event) override { return canvas_.EventIsPeriod(event); }
    Time Snap(const Time& time) override { return canvas_.Snap(time); }
    TimePeriod GetTimePeriod() override { return canvas_.GetTimePeriod(); }
    void NavigateWithFunction(const PeriodFunction& function) override {
        canvas_.NavigateWithFunction(function);
    }
    void Scroll(double factor) override { canvas_.Scroll(factor); }
    double GetDividerPosition() override { return canvas_.GetDividerPosition(); }
    void SetDividerPosition(double percent) override { canvas_.SetDividerPosition(percent); }
    Size canvas_size() override {
        const wxSize size = canvas_.GetClientSize();
        return {size.GetWidth(), size.GetHeight()};
    }
    bool use_inertial_scrolling() override {
        return canvas_.GetAppearance().get_use_inertial_scrolling();
    }
    void UseFastDraw(bool fast) override { canvas_.UseFastDraw(fast); }
    void SetPeriodSelection(const std::optional<TimePeriod>& period) override {
        canvas_.SetPeriodSelection(period);
    }
    void DrawSelectionRect(const Rect& rect) override { canvas_.DrawSelectionRect(rect); }
    void RemoveSelectionRect() override { canvas_.RemoveSelectionRect(); }
    void SelectEventsInRect(const Rect& rect) override { canvas_.SelectEventsInRect(rect); }
    void StartDragscrollTimer(int milliseconds, bool one_shot) override {
        canvas_.StartDragscrollTimer(milliseconds, one_shot);
    }
    void StopDragscrollTimer() override { canvas_.StopDragscrollTimer(); }
    void capture_mouse() override { canvas_.capture_mouse(); }
    void release_mouse() override { canvas_.release_mouse(); }

  private:
    // Pointer positions come from the toolkit as int; nothing else reaches the canvas.
    static int to_int(std::int64_t value) { return static_cast<int>(value); }

    MainCanvas& canvas_;
};

Keyboard keyboard_of(const wxMouseEvent& event) {
    return Keyboard{event.ControlDown(), event.ShiftDown(), event.AltDown()};
}

Cursor cursor_of(const wxMouseEvent& event) {
    return Cursor(event.GetX(), event.GetY());
}

// The status callback holds the main_frame parameter because main_frame_ is not set yet while the
// base is built. The plain InputHandler gives dispatch a target until SetInputHandler brings
// another. The wheel table is keyed by sums of modifiers, so Ctrl with Shift is an entry of its
// own and not a case of Ctrl.
MainCanvas::MainCanvas(wxWindow* parent, MainCanvasFrame& main_frame)
    : ChronarkCanvas(parent, main_frame.settings().debug_enabled(),
                     [&main_frame](const std::string& text) { main_frame.DisplayStatus(text); }),
      main_frame_(main_frame),
      input_side_(std::make_unique<InputSide>(*this)),
      handler_(std::make_unique<InputHandler>()),
      dragscroll_timer_(this),
      wheel_actions_(
          {
              {Keyboard::CTRL,
               [this](int rotation, int x) { ZoomHorizontallyOnMouseWheel(rotation, x); }},
              {Keyboard::CTRL + Keyboard::SHIFT,
               [this](int rotation, int) { SpecialScrollVerticallyOnMouseWheel(rotation); }},
              {Keyboard::SHIFT,
               [this](int rotation, int) { ScrollVerticallyOnMouseWheel(rotation); }},
              {Keyboard::ALT, [this](int rotation, int) { ZoomVerticallyOnMouseWheel(rotation); }},
          },
          [this](int rotation, int) { ScrollHorizontallyOnMouseWheel(rotation); }) {
    Bind(wxEVT_LEFT_DOWN, &MainCanvas::on_left_down, this);
    Bind(wxEVT_LEFT_DCLICK, &MainCanvas::on_left_double_click, this);
    Bind(wxEVT_LEFT_UP, &MainCanvas::on_left_up, this);
    Bind(wxEVT_MOTION, &MainCanvas::on_motion, this);
    // Bound to the timer's id, so that ticks other timers send to this window do not reach the
    // handler.
    Bind(
        wxEVT_TIMER,
        [this](wxTimerEvent&) { dispatch([this] { handler_->dragscroll_timer_fired(); }); },
        dragscroll_timer_.GetId());
    Bind(wxEVT_MIDDLE_DOWN, &MainCanvas::on_middle_down, this);
    Bind(wxEVT_MOUSEWHEEL, &MainCanvas::on_wheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MainCanvas::on_capture_lost, this);
    Bind(wxEVT_CHAR_HOOK, &MainCanvas::on_key, this);
    Bind(wxEVT_KEY_DOWN, &MainCanvas::on_key, this);
    Config& settings = main_frame.settings();
    // The callbacks hold this canvas, so the subscriptions are kept as its members, to last no
    // longer than it does.
    settings_subscriptions_.push_back(settings.listen_for(
        std::string("real_time_redraw_interval"),
        [this] { run_guarded([this] { controller().redraw_time_interval_has_changed(); }); }));
    settings_subscriptions_.push_back(settings.listen_for(
        std::string("real_time_redraw_interval_navigate"),
        [this] { run_guarded([this] { controller().redraw_time_interval_navigate(); }); }));
    // The base could not start these: it does not know the main window while it is built.
    controller().redraw_time_interval_has_changed();
    controller().redraw_time_interval_navigate();
}

MainCanvas::~MainCanvas() {
    // In the destructor's body the handler and the input side still exist, so cancel can call back
    // into the canvas. Once the members are being destroyed it could not.
    CancelInput();
    dragscroll_timer_.Stop();
}

DragCanvas& MainCanvas::drag_canvas() {
    return *input_side_;
}

void MainCanvas::SetInputHandler(std::unique_ptr<InputHandler> handler) {
    // Inside a dispatch the old handler may be the very one calling, and destroying it would leave
    // its running method without an object. Outside a dispatch the assignment below destroys it at
    // once.
    if (dispatch_depth_ > 0) {
        retired_handlers_.push_back(std::move(handler_));
    }
    handler_ = std::move(handler);
}

void MainCanvas::StartDragscrollTimer(int milliseconds, bool one_shot) {
    dragscroll_timer_.Start(std::max(milliseconds, 1), one_shot);
}

void MainCanvas::StopDragscrollTimer() {
    dragscroll_timer_.Stop();
}

void MainCanvas::capture_mouse() {
    // wxWidgets wants each capture paired with one release by the window that holds it. This check
    // and the one in release_mouse let the handler and the canvas both call without counting.
    if (!HasCapture()) {
        CaptureMouse();
    }
}

void MainCanvas::release_mouse() {
    if (HasCapture()) {
        ReleaseMouse();
    }
}

void MainCanvas::CancelInput() {
    // The handler may give the capture back itself while it cancels; release_mouse then finds
    // nothing to do.
    dispatch([this] { handler_->cancel(); });
    release_mouse();
}

void MainCanvas::ToggleEventSelectionState(const Cursor& cursor, const Keyboard& keyboard) {
    toggle_event_selection_state(*input_side_, cursor, keyboard);
}

void MainCanvas::ToggleBalloonStickyness(const std::shared_ptr<Event>& event) {
    toggle_balloon_stickyness(*input_side_, event);
}

std::optional<ResizeEdge> MainCanvas::HitResizeHandle(const Cursor& cursor, const Keyboard&) {
    if (const auto hit = hit_resize_handle(*input_side_, cursor)) {
        return hit->second;
    }
    return std::nullopt;
}

bool MainCanvas::HitMoveHandle(const Cursor& cursor) {
    return hit_move_handle(*input_side_, cursor);
}

// Runs one handler call for a toolkit event: the handlers it replaced are destroyed after
// it, and no failure goes on into the toolkit.
template <class Function>
void MainCanvas::dispatch(Function&& function) noexcept {
    // Calls can nest, as when CancelInput is called from within a handler call. The depth then
    // goes 1, 2, 1, 0, and only the step to 0 destroys the retired handlers, so the inner call
    // does not free the outer handler while it is still running.
    ++dispatch_depth_;
    run_guarded(function);
    if (--dispatch_depth_ == 0) {
        retired_handlers_.clear();
    }
}

void MainCanvas::on_left_down(wxMouseEvent& event) {
    dispatch([this, &event] {
        // The period is saved before the handler can move the view away from it. Without a
        // database the press still reaches the handler.
        if (GetDb()) {
            SaveTimePeriod();
        }
        // Key presses go to the window with the focus, so the canvas takes it for Escape to arrive
        // during a drag.
        SetFocus();
        handler_->left_mouse_down(cursor_of(event), keyboard_of(event));
    });
}

// The capture goes back also when finishing the drag fails.
void MainCanvas::on_left_up(wxMouseEvent&) {
    dispatch([this] { handler_->left_mouse_up(); });
    release_mouse();
}

void MainCanvas::on_left_double_click(wxMouseEvent& event) {
    dispatch([this, &event] {
        // The toolkit sends this event in place of the second press, so the handler sees the
        // release that follows without a press before it.
        if (GetDb() && !IsReadOnly()) {
            ToggleEventSelection(event.GetX(), event.GetY(), event.AltDown());
        }
    });
}

// The hover text comes first, so that a drag's own status text, set as it moves, wins.
void MainCanvas::on_motion(wxMouseEvent& event) {
    dispatch([this, &event] {
        // A ValueError from one of these steps skips the ones after it, so when the hover text
        // raises it, the handler does not get this motion. It is caught here, before run_guarded
        // would report it.
        try {
            DisplayBalloons(event.GetX(), event.GetY(), event.LeftIsDown());
            main_frame_.DisplayStatus(GetChronarkInfoText(event.GetX(), event.GetY()));
            SetCursorShape(event.GetX(), event.GetY());
            handler_->mouse_moved(cursor_of(event), keyboard_of(event));
        } catch (const ValueError& error) {
            main_frame_.DisplayStatus(error.what());
        }
    });
}

void MainCanvas::on_middle_down(wxMouseEvent& event) {
    dispatch([this, &event] {
        if (GetDb()) {
            CenterAtCursor(event.GetX());
        }
    });
}

void MainCanvas::on_wheel(wxMouseEvent& event) {
    dispatch([this, &event] {
        // Without a database the turn has no effect, and it is not skipped on to the toolkit
        // either.
        if (!GetDb()) {
            return;
        }
        SaveTimePeriod();
        wheel_actions_.select(keyboard_of(event).keys_combination())(event.GetWheelRotation(),
                                                                     event.GetX());
    });
}

// A box that opened mid-drag took the capture: the drag ends as if Escape had been pressed.
void MainCanvas::on_capture_lost(wxMouseCaptureLostEvent&) {
    // The capture is already gone, so nothing is released here. wxWidgets demands that a window
    // which captures the mouse handles this event.
    dispatch([this] { handler_->cancel(); });
}

// Escape is seen first as the hook where the toolkit makes one, else as the key press
// itself (a window holding the pointer grab may get the key directly).
void MainCanvas::on_key(wxKeyEvent& event) {
    // The held capture stands for a drag in progress. Escape without one is skipped on like other
    // keys, so that the toolkit can use it; the Escape that ends a drag does nothing else.
    if (event.GetKeyCode() == WXK_ESCAPE && HasCapture()) {
        CancelInput();
        return;
    }
    event.Skip();
}

}  // namespace chronark
