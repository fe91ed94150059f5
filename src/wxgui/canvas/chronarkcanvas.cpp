/*
 * Joins a wxWidgets panel to the canvas controller: the panel's methods forward to controller_,
 * and the controller reaches back through ViewSide, which hands its requests to the panel. A
 * picture is made in RedrawSurface, which runs a paint function under paint_guard_ on the bitmap
 * not shown, swaps the two after a success and repaints the window; on_paint just copies the
 * bitmap shown. Moves of the displayed period pass through NavigateWithFunction, where refusals
 * turn into status texts. Work that has to wait for the pending events, such as readying the next
 * bitmap or showing an error box, is put off with CallAfter.
 */
#include "wxgui/canvas/chronarkcanvas.h"

#include "calendar/timetype.h"
#include "canvas/canvasgeometry.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/textmeasurer.h"
#include "general/errors.h"
#include "general/translation.h"
#include "wxgui/canvas/imageexport.h"
#include "wxgui/canvas/wxtextmeasurer.h"
#include "wxgui/utils/failures.h"
#include "wxgui/utils/messages.h"
#include "wxgui/utils/windows.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace chronark {

// The canvas as its controller sees it. Kept apart from the panel, whose own Enable,
// GetSize and SetFocus differ from the view's.
class ChronarkCanvas::ViewSide : public CanvasView {
  public:
    explicit ViewSide(ChronarkCanvas& canvas) : canvas_(canvas) {}

    double GetDividerPosition() const override { return canvas_.GetDividerPosition(); }
    void RedrawSurface(const PaintFunction& paint) override { canvas_.RedrawSurface(paint); }
    void PostChronarkRedrawn() override { canvas_.PostEvent(create_chronark_redrawn_event()); }
    Size GetSize() const override {
        // The client area is what RedrawSurface makes its bitmaps for, so the controller lays out
        // for the same pixels.
        const wxSize size = canvas_.GetClientSize();
        return {size.GetWidth(), size.GetHeight()};
    }
    void Enable() override { canvas_.Enable(); }
    void Disable() override { canvas_.Disable(); }
    void SetFocus() override { canvas_.SetFocus(); }
    void PrepareBackground() override {
        canvas_.SetBackgroundColour(*wxWHITE);
        // on_paint uses wxAutoBufferedPaintDC, which requires this background style on the window
        // it paints.
        canvas_.SetBackgroundStyle(wxBG_STYLE_PAINT);
    }
    void SetDefaultCursor() override { canvas_.SetDefaultCursor(); }
    void NavigateWithFunction(const PeriodFunction& function) override {
        canvas_.NavigateWithFunction(function);
    }
    // Makes a timer apart from highlight_timer_, owned by the caller, which also decides when it
    // starts and stops.
    std::unique_ptr<RepeatingTimer> MakeRepeatingTimer(std::function<void()> tick) override {
        return std::make_unique<HighlightTimer>(std::move(tick));
    }
    CanvasMainFrame* main_frame() override { return canvas_.main_frame(); }

  private:
    ChronarkCanvas& canvas_;
};

// The members are set up in the order the class declares them, and each uses ones before it: the
// cached measurer wraps wx_measurer_, and the bitmaps keep pointers into both. They go in the
// reverse order, so bitmaps_ is gone before the measurers it points to. Moving a declaration in
// the header changes both orders.
ChronarkCanvas::ChronarkCanvas(wxWindow* parent, bool debug, StatusCallback status)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS),
      status_(std::move(status)),
      view_side_(std::make_unique<ViewSide>(*this)),
      wx_measurer_(std::make_unique<WxTextMeasurer>()),
      measurer_(std::make_unique<CachedTextMeasurer>(*wx_measurer_)),
      controller_(std::make_unique<ChronarkCanvasController>(*view_side_, debug)),
      bitmaps_(measurer_.get(), &wx_measurer_->shaped_texts()),
      balloon_delay_([this] { show_delayed_balloon(); }, std::chrono::milliseconds(500)) {
    // The fonts load while the canvas waits for its first document.
    wx_measurer_->load_fonts_of(default_event_font());
    // Set before SetDividerPosition below, which already asks for a redraw; until here the guard
    // holds a null reporter.
    SetPaintFailureReporter([this](const std::string& message) { report_paint_failure(message); });
    // The handler does nothing and does not skip the event, so the background is not erased before
    // on_paint covers it, which would flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_PAINT, &ChronarkCanvas::on_paint, this);
    Bind(wxEVT_SIZE, &ChronarkCanvas::on_size, this);
    // The event this posts is queued, so a handler bound right after the construction still
    // receives it.
    SetDividerPosition(50);
    // A tick draws first and advances the highlights afterwards. Once the controller has none left
    // the timer stops itself, so that an idle canvas is not redrawn over and over.
    highlight_timer_ = std::make_unique<HighlightTimer>([this] {
        Redraw();
        controller_->tick_highlights();
        if (!controller_->has_higlights()) {
            highlight_timer_->stop();
        }
    });
}

ChronarkCanvas::~ChronarkCanvas() {
    // The tick reaches into the controller and the bitmaps, so it is stopped while all members
    // still exist.
    highlight_timer_->stop();
}

void ChronarkCanvas::SetAppearance(std::shared_ptr<Appearance> appearance) {
    controller_->set_appearance(std::move(appearance));
}

// The wish is only an input: next_divider_position works out the new value from the old one, the
// wish and the scrolling mode. One wheel notch up at 50 asks for 51. The event and the redraw
// follow even when the position stays the same, and listeners read the new value, since it is
// stored before the event is posted.
void ChronarkCanvas::SetDividerPosition(double percent) {
    divider_position_ = next_divider_position(divider_position_, percent,
                                              controller_->use_extended_vertical_scrolling());
    PostEvent(create_divider_position_changed_event());
    controller_->redraw_chronark();
}

std::int64_t ChronarkCanvas::GetHiddenEventCount() const {
    return controller_->get_hidden_event_count();
}

// What belongs to the former document goes before the new one is set. Otherwise RestoreTimePeriod
// could put the old document's period on the new one, and show_delayed_balloon could hover an
// event that is no longer there.
void ChronarkCanvas::SetChronark(MemoryDB* db) {
    previous_period_.reset();
    balloon_delay_.clear();
    last_seen_balloon_event_.reset();
    controller_->set_chronark(db);
}

// Without a document the answer is false.
bool ChronarkCanvas::IsReadOnly() const {
    return GetDb() && GetDb()->is_read_only();
}

void ChronarkCanvas::Redraw() {
    controller_->redraw_chronark();
}

void ChronarkCanvas::UseFastDraw(bool fast) {
    controller_->use_fast_draw(fast);
    Redraw();
}

void ChronarkCanvas::SetEventBoxDrawer(std::shared_ptr<DefaultEventBoxDrawer> drawer) {
    controller_->set_event_box_drawer(std::move(drawer));
    Redraw();
}

void ChronarkCanvas::DrawSelectionRect(const Rect& rect) {
    controller_->set_selection_rect(rect);
}

void ChronarkCanvas::RemoveSelectionRect() {
    controller_->remove_selection_rect();
}

void ChronarkCanvas::SetPeriodSelection(const std::optional<TimePeriod>& period) {
    controller_->set_period_selection(period);
}

// Callers need no error handling of their own for the refusals listed here, whether the function
// or the controller throws them. Exceptions of other types go on to the caller. The two range
// errors get translated texts, the others show their own message.
void ChronarkCanvas::NavigateWithFunction(const PeriodFunction& function) {
    try {
        controller_->navigate(function);
        show_status("");
    } catch (const TimeOutOfRangeLeftError&) {
        show_status(tr("Can't scroll more to the left"));
    } catch (const TimeOutOfRangeRightError&) {
        show_status(tr("Can't scroll more to the right"));
    } catch (const ValueError& error) {
        show_status(error.what());
    } catch (const std::overflow_error& error) {
        show_status(error.what());
    }
}

// The factor is a share of the displayed length, and a positive one moves to earlier times. A
// wheel rotation of 120 gives 120 / 1200 = 0.1, so a period of ten days moves back by one day.
void ChronarkCanvas::Scroll(double factor) {
    NavigateWithFunction([factor](const TimePeriod& period) {
        return period.move_delta(period.delta() * Number(-factor));
    });
}

// Turns the pixel into a fraction of the width, which the period takes as the place to zoom about:
// x 300 on a canvas 1200 wide gives 0.25. A canvas without width is left alone, as the division
// would have no meaning.
void ChronarkCanvas::Zoom(int direction, int x) {
    const int width = GetClientSize().GetWidth();
    if (width <= 0) {
        return;
    }
    const double fraction = static_cast<double>(x) / width;
    NavigateWithFunction([direction, fraction](const TimePeriod& period) {
        return period.zoom(direction, fraction);
    });
}

void ChronarkCanvas::ZoomIn() {
    Zoom(1, GetClientSize().GetWidth() / 2);
}

void ChronarkCanvas::ZoomOut() {
    Zoom(-1, GetClientSize().GetWidth() / 2);
}

// The time is read from the current picture before the navigation starts and captured by value. An
// exception from reading it is therefore not turned into a status text.
void ChronarkCanvas::CenterAt(int x) {
    const Time at = GetTimeAt(x);
    NavigateWithFunction([at](const TimePeriod& period) { return period.center(at); });
}

// When the controller has no step to offer, nothing is navigated and the status line keeps its
// text. The same holds for the first and the last event below.
void ChronarkCanvas::FitAllEvents() {
    if (const auto step = controller_->fit_all_events_step()) {
        NavigateWithFunction(*step);
    }
}

void ChronarkCanvas::NavigateToFirstEvent() {
    if (const auto step = controller_->first_event_step()) {
        NavigateWithFunction(*step);
    }
}

void ChronarkCanvas::NavigateToLastEvent() {
    if (const auto step = controller_->last_event_step()) {
        NavigateWithFunction(*step);
    }
}

// There is one slot: saving again replaces the period saved before.
void ChronarkCanvas::SaveTimePeriod() {
    previous_period_ = GetTimePeriod();
}

// Ignores the current period and returns the saved copy. The slot stays filled, so the period can
// be restored more than once, until SetChronark empties it.
void ChronarkCanvas::RestoreTimePeriod() {
    if (previous_period_) {
        NavigateWithFunction([period = *previous_period_](const TimePeriod&) { return period; });
    }
}

std::string ChronarkCanvas::ZoomVertically(int direction) {
    return direction > 0 ? IncrementEventTextFont() : DecrementEventTextFont();
}

// A positive direction lowers the amount, which stops at 0; no upper end is set here. Setting the
// amount does not redraw by itself in this class, hence the call after it.
void ChronarkCanvas::Scrollvertically(int direction) {
    const int amount = GetHScrollAmount();
    SetHScrollAmount(direction > 0 ? std::max(0, amount - HSCROLL_STEP) : amount + HSCROLL_STEP);
    Redraw();
}

// Keeps the event whose balloon is due. With none kept, it takes the one at the point, which may
// be null. With one kept and the button up, it is dropped once the pointer is neither on it nor on
// a balloon. Going straight from one event to another thus takes two calls: the first drops the
// old event, the second takes the new one.
void ChronarkCanvas::DisplayBalloons(int x, int y, bool left_down) {
    if (!last_seen_balloon_event_) {
        last_seen_balloon_event_ = GetEventAt(x, y);
    } else if (!left_down) {
        const auto under = GetEventAt(x, y);
        // Compared by value, so another object for the same event does not count as leaving it.
        const bool left_it = !under || !(*under == *last_seen_balloon_event_);
        if (left_it && !GetBalloonAt(x, y)) {
            last_seen_balloon_event_.reset();
        }
    }
    balloon_delay_.schedule();
}

// The setting is read when the delay has run out, so balloons switched off in the meantime do not
// appear. A null event is passed on as well and leaves nothing hovered.
void ChronarkCanvas::show_delayed_balloon() {
    if (GetAppearance().get_balloons_visible()) {
        SetHoveredEvent(last_seen_balloon_event_);
    }
}

// Empty without a time type. A single moment is formatted as a period that starts and ends at it.
std::string ChronarkCanvas::GetChronarkInfoText(int x, int y) const {
    const TimeType* time_type = GetTimeType();
    if (!time_type) {
        return "";
    }
    if (const auto event = GetEventAt(x, y)) {
        return event->get_label(*time_type);
    }
    const Time at = GetTimeAt(x);
    return time_type->format_period(TimePeriod(at, at));
}

void ChronarkCanvas::SetCursorShape(int x, int y) {
    std::optional<HitInfo> hit;
    try {
        // The shape is mere feedback for the pointer, so a failing hit test counts as no hit and
        // gives the default cursor.
        hit = GetEventWithHitInfoAt(x, y);
    } catch (const std::exception&) {
        hit.reset();
    }
    if (hit) {
        const Event& event = *hit->first;
        const bool resize = hit->second == LEFT_RESIZE_HANDLE || hit->second == RIGHT_RESIZE_HANDLE;
        // A handle gets its cursor only when a drag could change the event: locked events get
        // neither, milestones cannot be resized, and events ending today cannot be moved. Those
        // fall through to the default cursor.
        if (resize && !event.get_locked() && !event.is_milestone()) {
            SetCursor(wxCursor(wxCURSOR_SIZEWE));
            return;
        }
        if (hit->second == MOVE_HANDLE && !event.get_locked() && !event.get_ends_today()) {
            SetCursor(wxCursor(wxCURSOR_SIZING));
            return;
        }
    }
    SetDefaultCursor();
}

void ChronarkCanvas::ToggleEventSelection(int x, int y, bool prefer_container) {
    if (const auto event = GetEventAt(x, y, prefer_container)) {
        SetEventSelected(*event, !IsEventSelected(*event));
    }
}

void ChronarkCanvas::SetEventSelected(const Event& event, bool selected) {
    controller_->set_selected(event, selected);
}

void ChronarkCanvas::ClearSelectedEvents() {
    controller_->clear_selected();
}

void ChronarkCanvas::SelectAllEvents() {
    controller_->select_all_events();
}

bool ChronarkCanvas::IsEventSelected(const Event& event) const {
    return controller_->is_selected(event);
}

void ChronarkCanvas::SetHoveredEvent(std::shared_ptr<Event> event) {
    controller_->set_hovered_event(std::move(event));
}

std::shared_ptr<Event> ChronarkCanvas::GetHoveredEvent() const {
    return controller_->get_hovered_event();
}

// Null when nothing is selected and also when several events are.
std::shared_ptr<Event> ChronarkCanvas::GetSelectedEvent() const {
    auto selected = GetSelectedEvents();
    return selected.size() == 1 ? selected.front() : nullptr;
}

std::vector<std::shared_ptr<Event>> ChronarkCanvas::GetSelectedEvents() const {
    return controller_->get_selected_events();
}

void ChronarkCanvas::SelectEventsInRect(const Rect& rect) {
    controller_->select_events_in_rect(rect);
}

bool ChronarkCanvas::EventHasStickyBalloon(const Event& event) const {
    return controller_->event_has_sticky_balloon(event);
}

void ChronarkCanvas::SetEventStickyBalloon(const Event& event, bool sticky) {
    controller_->set_event_sticky_balloon(event, sticky);
}

// The highlight is added before the timer starts, because a tick that finds none stops the timer.
void ChronarkCanvas::HighligtEvent(const Event& event, bool clear) {
    controller_->add_highlight(event, clear);
    highlight_timer_->start_highlighting();
}

void ChronarkCanvas::StopHighlightTimer() {
    highlight_timer_->stop();
}

std::pair<std::shared_ptr<Event>, int> ChronarkCanvas::GetClosestOverlappingEvent(
    const Event& event, bool up) {
    return controller_->get_closest_overlapping_event(event, up);
}

std::shared_ptr<Event> ChronarkCanvas::GetEventAt(int x, int y, bool prefer_container) const {
    return controller_->event_at(x, y, prefer_container);
}

std::shared_ptr<Event> ChronarkCanvas::GetEventAtCursor(bool prefer_container) const {
    const wxPoint at = pointer_position();
    return GetEventAt(at.x, at.y, prefer_container);
}

std::optional<ChronarkCanvas::HitInfo> ChronarkCanvas::GetEventWithHitInfoAt(int x, int y) const {
    return controller_->event_with_hit_info_at(x, y);
}

std::shared_ptr<Event> ChronarkCanvas::GetBalloonAt(int x, int y) const {
    return controller_->balloon_at(x, y);
}

std::shared_ptr<Event> ChronarkCanvas::GetBalloonAtCursor() const {
    const wxPoint at = pointer_position();
    return GetBalloonAt(at.x, at.y);
}

// The document searches by the text first, and the controller then narrows the result by the
// period choice. Without a document the list is empty.
std::vector<std::shared_ptr<Event>> ChronarkCanvas::GetFilteredEvents(const std::string& search,
                                                                      const std::string& choice) {
    MemoryDB* db = GetDb();
    if (!db) {
        return {};
    }
    return controller_->filter_events(db->search(search), choice);
}

// The exporter is made first, so an unknown image type fails before the controller is asked to
// paint. That path repaints the canvas and passes the same exception on.
void ChronarkCanvas::SaveAsImage(const std::filesystem::path& path, int width,
                                 std::optional<int> height, const std::string& image_type) {
    std::unique_ptr<canvas_image::ImageExporter> exporter;
    try {
        exporter = canvas_image::ImageExporter::create(path, image_type);
    } catch (...) {
        Redraw();
        throw;
    }
    controller_->save_as_image(*exporter, width,
                               height ? std::optional<std::int64_t>(*height) : std::nullopt);
}

void ChronarkCanvas::RedrawSurface(const CanvasView::PaintFunction& paint) {
    const wxSize size = GetClientSize();
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0) {
        return;
    }
    // Read before the paint, since show_painted changes the answer.
    const bool first_picture = !bitmaps_.shown().IsOk();
    // Making the bitmap is inside the guarded function too, so a failure there counts as a failed
    // paint. The paint object dies at the end of the lambda, which releases the bitmap from its
    // device context before show_painted swaps the two.
    const bool painted = paint_guard_.paint([&] {
        const auto on = bitmaps_.begin_paint(size);
        paint(on->surface());
    });
    if (!painted) {
        return;
    }
    bitmaps_.show_painted();
    if (first_picture) {
        // The paint after it draws on the other bitmap.
        ready_next_paint();
    }
    Refresh(false);
    // Refresh only marks the window as invalid; Update handles the paint event now, so that the
    // picture keeps up during a drag.
    Update();
}

// The whole guard is replaced, not just its reporter, so what it noted about earlier failures goes
// with it.
void ChronarkCanvas::SetPaintFailureReporter(PaintGuard::Reporter report) {
    paint_guard_ = PaintGuard(std::move(report));
}

// The message is captured by value, because the reference may be gone when the lambda runs.
void ChronarkCanvas::report_paint_failure(const std::string& message) {
    // Shown after the paint has unwound, so that no drag or size event waits on the box.
    CallAfter([this, message] { display_error_message(message, this); });
}

// wxQueueEvent takes ownership: the event must come from new and must not be used afterwards.
void ChronarkCanvas::PostEvent(wxEvent* event) {
    wxQueueEvent(this, event);
}

void ChronarkCanvas::SetDefaultCursor() {
    set_default_cursor(this);
}

void ChronarkCanvas::on_paint(wxPaintEvent&) {
    // A paint device context has to be made even with no picture to draw; without one the area
    // stays invalid on some platforms and paint events keep coming.
    wxAutoBufferedPaintDC dc(this);
    if (bitmaps_.shown().IsOk()) {
        dc.DrawBitmap(bitmaps_.shown(), 0, 0, true);
    }
}

void ChronarkCanvas::on_size(wxSizeEvent& event) {
    // Skipped so that the toolkit's own handling of the size still runs.
    event.Skip();
    run_guarded([this] { Redraw(); });
    // Still no picture after the redraw, as when no document is set: a bitmap of this size is
    // readied for the first one.
    if (!bitmaps_.shown().IsOk()) {
        ready_next_paint();
    }
}

// After the events pending, so that the window shows first.
void ChronarkCanvas::ready_next_paint() {
    // Several requests before the event loop runs become one. The client size is read when the
    // lambda runs, so after a burst of size events just the last size is prepared.
    if (preparing_) {
        return;
    }
    preparing_ = true;
    CallAfter([this] {
        // Cleared before the work, so that a request made from then on is queued anew.
        preparing_ = false;
        run_guarded(
            [this] { bitmaps_.prepare(GetClientSize(), fonts_drawn_with(GetAppearance())); });
    });
}

void ChronarkCanvas::show_status(const std::string& text) const {
    if (status_) {
        status_(text);
    }
}

// Relative to the canvas's client area; negative or past its size when the pointer is outside.
wxPoint ChronarkCanvas::pointer_position() const {
    return ScreenToClient(wxGetMousePosition());
}

}  // namespace chronark
