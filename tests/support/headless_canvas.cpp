/*
 * Runs the canvas controller without a window and turns its effects into fields that tests can
 * read. Calls made on the canvas are largely passed to the controller, which paints through View
 * onto a surface supplied by paint_on or onto a short-lived recording surface. View reads size and
 * divider from the canvas and sends navigation back to it, so both directions work on one state.
 * The controller's drawing algorithm is wrapped to count its runs in the canvas's layouts field.
 */
#include "support/headless_canvas.h"

#include "canvas/canvasgeometry.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/scene.h"
#include "general/errors.h"

#include <stdexcept>

namespace chronark::testing {

// Refers back to the canvas that owns it. Size and divider are read at each call, so a test may
// change those fields between paints.
class HeadlessCanvas::View : public CanvasView {
  public:
    explicit View(HeadlessCanvas& canvas) : canvas_(canvas) {}

    double GetDividerPosition() const override { return canvas_.divider_position; }
    void RedrawSurface(const PaintFunction& paint) override {
        // An empty canvas is neither painted nor counted: with a size of 0 by 600, paints stays as
        // it was.
        if (canvas_.size.width <= 0 || canvas_.size.height <= 0) {
            return;
        }
        if (canvas_.paint_on) {
            canvas_.paint_on(canvas_.size, paint);
        } else {
            // This surface is gone once the block ends, so a test that wants the recorded
            // operations has to supply its own through paint_on.
            RecordingSurface surface(canvas_.size.width, canvas_.size.height);
            paint(surface);
        }
        ++canvas_.paints;
    }
    void PostChronarkRedrawn() override {}
    Size GetSize() const override { return canvas_.size; }
    void Enable() override {}
    void Disable() override {}
    void SetFocus() override {}
    void PrepareBackground() override {}
    void SetDefaultCursor() override {}
    // Takes the canvas's route instead of calling the controller, so range errors become status
    // texts here too.
    void NavigateWithFunction(const PeriodFunction& function) override {
        canvas_.NavigateWithFunction(function);
    }
    std::unique_ptr<RepeatingTimer> MakeRepeatingTimer(std::function<void()>) override {
        return nullptr;
    }

  private:
    HeadlessCanvas& canvas_;
};

class HeadlessCanvas::CountingAlgorithm : public DefaultDrawingAlgorithm {
  public:
    explicit CountingAlgorithm(int& runs) : runs_(runs) {}
    void draw(DrawingSurface& surface, MemoryDB& document, ViewProperties& view_properties,
              const Appearance& appearance, bool fast_draw) override {
        // Counted before drawing, so a run that throws is included, whereas paints goes up only
        // after a paint has returned.
        ++runs_;
        DefaultDrawingAlgorithm::draw(surface, document, view_properties, appearance, fast_draw);
    }

  private:
    int& runs_;
};

// Members are built in the order of their declaration: layouts and view_ exist before the
// controller that is given references to them. Destruction runs the other way, so the controller
// goes before the view.
HeadlessCanvas::HeadlessCanvas(Size size_, Status status)
    : size(size_),
      status_(std::move(status)),
      view_(std::make_unique<View>(*this)),
      controller_(std::make_unique<ChronarkCanvasController>(
          *view_, false, std::make_unique<CountingAlgorithm>(layouts))) {}

// Defined here because the header only declares View, and unique_ptr needs the complete type to
// delete it.
HeadlessCanvas::~HeadlessCanvas() = default;

void HeadlessCanvas::show(MemoryDB& db, const std::optional<TimePeriod>& period) {
    controller_->set_chronark(&db);
    if (period) {
        // The function ignores the current period and returns its own copy of the requested one.
        // This goes straight to the controller, so an error it throws reaches the caller and not
        // the status callback.
        controller_->navigate([shown = *period](const TimePeriod&) { return shown; });
    }
}

// When several events share the text, the first in scene order wins. Having no scene ends in the
// same logic_error as an unknown text.
Rect HeadlessCanvas::box_of(const std::string& text) const {
    if (const ChronarkScene* scene = controller_->scene()) {
        for (const auto& rects : scene->event_data) {
            if (rects.event->get_text() == text) {
                return rects.box_rect;
            }
        }
    }
    throw std::logic_error("no box drawn for " + text);
}

std::shared_ptr<Event> HeadlessCanvas::GetBalloonAt(std::int64_t x, std::int64_t y) {
    return controller_->balloon_at(x, y);
}

std::shared_ptr<Event> HeadlessCanvas::GetEventAt(std::int64_t x, std::int64_t y,
                                                  bool prefer_container) {
    return controller_->event_at(x, y, prefer_container);
}

std::optional<std::pair<std::shared_ptr<Event>, int>> HeadlessCanvas::GetEventWithHitInfoAt(
    std::int64_t x, std::int64_t y) {
    return controller_->event_with_hit_info_at(x, y);
}

bool HeadlessCanvas::IsEventSelected(const Event& event) {
    return controller_->is_selected(event);
}

void HeadlessCanvas::SetEventSelected(const Event& event, bool selected) {
    controller_->set_selected(event, selected);
}

void HeadlessCanvas::ClearSelectedEvents() {
    controller_->clear_selected();
}

bool HeadlessCanvas::EventHasStickyBalloon(const Event& event) {
    return controller_->event_has_sticky_balloon(event);
}

void HeadlessCanvas::SetEventStickyBalloon(const Event& event, bool sticky) {
    controller_->set_event_sticky_balloon(event, sticky);
}

bool HeadlessCanvas::BalloonsVisible() {
    return controller_->appearance().get_balloons_visible();
}

void HeadlessCanvas::SetHoveredEvent(std::shared_ptr<Event> event) {
    controller_->set_hovered_event(std::move(event));
}

void HeadlessCanvas::Redraw() {
    controller_->redraw_chronark();
}

Time HeadlessCanvas::GetTimeAt(std::int64_t x) {
    return controller_->get_time(x);
}

MemoryDB* HeadlessCanvas::chronark() {
    return controller_->chronark();
}

std::vector<std::shared_ptr<Event>> HeadlessCanvas::GetSelectedEvents() {
    return controller_->get_selected_events();
}

bool HeadlessCanvas::EventIsPeriod(const Event& event) {
    return controller_->event_is_period(event);
}

Time HeadlessCanvas::Snap(const Time& time) {
    return controller_->snap(time);
}

TimePeriod HeadlessCanvas::GetTimePeriod() {
    return controller_->time_period();
}

// Reports one status per navigation: an empty text on success, a fixed text for either range
// error, or the ValueError's own words. Any other exception passes through without a status.
void HeadlessCanvas::NavigateWithFunction(const PeriodFunction& function) {
    std::string message;
    try {
        controller_->navigate(function);
    } catch (const TimeOutOfRangeLeftError&) {
        message = "Can't scroll more to the left";
    } catch (const TimeOutOfRangeRightError&) {
        message = "Can't scroll more to the right";
    } catch (const ValueError& error) {
        message = error.what();
    }
    if (status_) {
        status_(message);
    }
}

void HeadlessCanvas::Scroll(double factor) {
    // Noted before navigating, so scrolls also holds those that end in a range error.
    scrolls.push_back(factor);
    NavigateWithFunction([factor](const TimePeriod& period) {
        // The sign is turned round: a factor of 0.1 on a ten-day period moves it by minus one day,
        // towards earlier times.
        return period.move_delta(period.delta() * Number(-factor));
    });
}

void HeadlessCanvas::SetDividerPosition(double percent) {
    // Stored before the redraw, because the view hands out this field as the divider position
    // during painting.
    divider_position = next_divider_position(divider_position, percent,
                                             controller_->use_extended_vertical_scrolling());
    controller_->redraw_chronark();
}

bool HeadlessCanvas::use_inertial_scrolling() {
    return controller_->appearance().get_use_inertial_scrolling();
}

void HeadlessCanvas::UseFastDraw(bool fast) {
    fast_draws.push_back(fast);
    // The mode has to be set before the redraw for that paint to use it.
    controller_->use_fast_draw(fast);
    Redraw();
}

void HeadlessCanvas::SetPeriodSelection(const std::optional<TimePeriod>& period) {
    shaded = period;
    controller_->set_period_selection(period);
}

void HeadlessCanvas::DrawSelectionRect(const Rect& rect) {
    band = rect;
    controller_->set_selection_rect(rect);
}

void HeadlessCanvas::RemoveSelectionRect() {
    band.reset();
    controller_->remove_selection_rect();
}

void HeadlessCanvas::SelectEventsInRect(const Rect& rect) {
    controller_->select_events_in_rect(rect);
}

// No real timer runs here, so ticks have to come from the test. Starting again while running still
// raises timer_starts, and the one-shot flag is ignored.
void HeadlessCanvas::StartDragscrollTimer(int milliseconds, bool) {
    timer_running = true;
    timer_interval = milliseconds;
    ++timer_starts;
}

void HeadlessCanvas::capture_mouse() {
    captured = true;
    // Counts every capture over the canvas's life, while release_mouse clears only the captured
    // flag.
    ++captures;
}

}  // namespace chronark::testing
