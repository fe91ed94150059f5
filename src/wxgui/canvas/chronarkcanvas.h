#pragma once

#include "canvas/canvasview.h"
#include "canvas/chronarkcanvascontroller.h"
#include "canvas/drawing/paintguard.h"
#include "wxgui/canvas/balloondelay.h"
#include "wxgui/canvas/canvasbitmaps.h"
#include "wxgui/canvas/events.h"
#include "wxgui/canvas/highlighttimer.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chronark {

class Appearance;
class DefaultEventBoxDrawer;
class Event;
class MemoryDB;
class CachedTextMeasurer;
class WxTextMeasurer;
class TimeType;

// The window on which a document is drawn. It keeps the last drawing as an off-screen
// bitmap and paints only that, owns the canvas controller and forwards to it, holds the
// divider position, runs the highlight animation, and offers the hit tests and navigation
// on which the mouse input is built. Status texts go to the optional callback.
class ChronarkCanvas : public wxPanel {
  public:
    using StatusCallback = std::function<void(const std::string&)>;
    using HitInfo = std::pair<std::shared_ptr<Event>, int>;

    explicit ChronarkCanvas(wxWindow* parent, bool debug = false, StatusCallback status = {});
    ~ChronarkCanvas() override;

    ChronarkCanvasController& controller() { return *controller_; }
    ViewProperties& view_properties() { return controller_->view_properties(); }
    ViewProperties& GetViewProperties() { return controller_->view_properties(); }
    Appearance& GetAppearance() { return controller_->appearance(); }
    void SetAppearance(std::shared_ptr<Appearance> appearance);

    double GetDividerPosition() const { return divider_position_; }
    void SetDividerPosition(double percent);
    std::int64_t GetHiddenEventCount() const;

    void SetChronark(MemoryDB* db);
    MemoryDB* GetDb() const { return controller_->chronark(); }
    const TimeType* GetTimeType() const { return controller_->time_type(); }
    bool IsReadOnly() const;
    // ValueError "No chronark set" without a document.
    TimePeriod GetTimePeriod() const { return controller_->time_period(); }

    void Redraw();
    void UseFastDraw(bool fast);
    void SetEventBoxDrawer(std::shared_ptr<DefaultEventBoxDrawer> drawer);
    void DrawSelectionRect(const Rect& rect);
    void RemoveSelectionRect();
    void SetPeriodSelection(const std::optional<TimePeriod>& period);
    int GetHScrollAmount() const { return controller_->get_hscroll_amount(); }
    void SetHScrollAmount(int amount) { controller_->set_hscroll_amount(amount); }

    // Navigation: every change of the displayed period goes through NavigateWithFunction,
    // which shows a refusal in the status line and clears it after a success.
    void NavigateWithFunction(const PeriodFunction& function);
    void Scroll(double factor);
    void Zoom(int direction, int x);
    void ZoomIn();
    void ZoomOut();
    void CenterAt(int x);
    void FitAllEvents();
    void NavigateToFirstEvent();
    void NavigateToLastEvent();
    void SaveTimePeriod();
    void RestoreTimePeriod();

    std::string IncrementEventTextFont() { return controller_->increment_font_size(); }
    std::string DecrementEventTextFont() { return controller_->decrement_font_size(); }
    std::string VerticalZoomIn() { return ZoomVertically(1); }
    std::string VerticalZoomOut() { return ZoomVertically(-1); }
    std::string ZoomVertically(int direction);
    void Scrollvertically(int direction);

    // Selection, hover, balloons and highlights.
    void SetEventSelected(const Event& event, bool selected);
    void ClearSelectedEvents();
    void SelectAllEvents();
    bool IsEventSelected(const Event& event) const;
    void SetHoveredEvent(std::shared_ptr<Event> event);
    std::shared_ptr<Event> GetHoveredEvent() const;
    std::shared_ptr<Event> GetSelectedEvent() const;
    std::vector<std::shared_ptr<Event>> GetSelectedEvents() const;
    void SelectEventsInRect(const Rect& rect);
    bool EventHasStickyBalloon(const Event& event) const;
    void SetEventStickyBalloon(const Event& event, bool sticky);
    void HighligtEvent(const Event& event, bool clear = false);
    void StopHighlightTimer();
    std::pair<std::shared_ptr<Event>, int> GetClosestOverlappingEvent(const Event& event, bool up);

    // Pointer feedback and mouse commands, at a point in canvas pixels. The hover balloon
    // follows the pointer half a second late; it keeps its event while the left button is
    // down or the pointer is over a balloon.
    void DisplayBalloons(int x, int y, bool left_down);
    // The label of the event at the point, else the time at its x.
    std::string GetChronarkInfoText(int x, int y) const;
    void SetCursorShape(int x, int y);
    void CenterAtCursor(int x) { CenterAt(x); }
    // Inverts the selection of the event at the point, if there is one.
    void ToggleEventSelection(int x, int y, bool prefer_container);

    // The wheel, by the rotation the toolkit reports (120 a notch on most mice); only its
    // sign counts, except for the horizontal scroll.
    void ZoomHorizontallyOnMouseWheel(int rotation, int x) { Zoom(wheel_direction(rotation), x); }
    void ZoomVerticallyOnMouseWheel(int rotation) { ZoomVertically(wheel_direction(rotation)); }
    void ScrollHorizontallyOnMouseWheel(int rotation) { Scroll(rotation / 1200.0); }
    void ScrollVerticallyOnMouseWheel(int rotation) {
        SetDividerPosition(GetDividerPosition() + wheel_direction(rotation));
    }
    void SpecialScrollVerticallyOnMouseWheel(int rotation) {
        Scrollvertically(wheel_direction(rotation));
    }
    static int wheel_direction(int rotation) { return rotation > 0 ? 1 : rotation < 0 ? -1 : 0; }

    // Hit tests in canvas coordinates of the last paint.
    std::shared_ptr<Event> GetEventAt(int x, int y, bool prefer_container = false) const;
    std::shared_ptr<Event> GetEventAtCursor(bool prefer_container = false) const;
    std::optional<HitInfo> GetEventWithHitInfoAt(int x, int y) const;
    std::shared_ptr<Event> GetBalloonAt(int x, int y) const;
    std::shared_ptr<Event> GetBalloonAtCursor() const;
    Time GetTimeAt(int x) const { return controller_->get_time(x); }
    Time Snap(const Time& time) const { return controller_->snap(time); }
    bool EventIsPeriod(const Event& event) const { return controller_->event_is_period(event); }

    std::vector<std::string> GetPeriodChoices() const { return controller_->get_period_choices(); }
    std::vector<std::shared_ptr<Event>> GetFilteredEvents(const std::string& search,
                                                          const std::string& choice);

    // Paints through the function onto a bitmap of the canvas's size and shows it at once;
    // nothing at 0 pixels wide or high. The picture is the one a new bitmap would get, also
    // where the bitmap of an earlier paint is drawn on again. A failing paint keeps the old
    // picture and is reported once, until a paint succeeds again (by default in an error box).
    void RedrawSurface(const CanvasView::PaintFunction& paint);
    void SetPaintFailureReporter(PaintGuard::Reporter report);
    void PostEvent(wxEvent* event);
    void SetDefaultCursor();

    // Writes the shown view as a "png" or "svg" image `width` pixels wide, `height` high or,
    // without a height, as high as the boxes need; then repaints. Failures go on: ValueError
    // "Unknown image type ..." before anything is painted, a refused size, or
    // ChronarkIOError when the file cannot be written, an existing one then unchanged.
    void SaveAsImage(const std::filesystem::path& path, int width, std::optional<int> height,
                     const std::string& image_type);

    // The bitmap of the last drawing, for tests and the image export.
    const wxBitmap& surface_bitmap() const { return bitmaps_.shown(); }
    // Whether the next paint at the canvas's size draws on a bitmap made before it: until its
    // first picture, the canvas readies one for each size it is given, and after it the one
    // the paint after it draws on, once the events pending are handled.
    bool ready_to_paint() const { return bitmaps_.ready_for(GetClientSize()); }

  protected:
    // The main window, for the real-time redraw; none for a bare canvas.
    virtual CanvasMainFrame* main_frame() { return nullptr; }

  private:
    class ViewSide;

    void on_paint(wxPaintEvent& event);
    void on_size(wxSizeEvent& event);
    // Readies the bitmap the next paint draws on for the canvas's size, once the events
    // pending are handled.
    void ready_next_paint();
    void show_status(const std::string& text) const;
    void report_paint_failure(const std::string& message);
    void show_delayed_balloon();
    wxPoint pointer_position() const;

    StatusCallback status_;
    std::unique_ptr<ViewSide> view_side_;
    std::unique_ptr<WxTextMeasurer> wx_measurer_;
    std::unique_ptr<CachedTextMeasurer> measurer_;
    std::unique_ptr<ChronarkCanvasController> controller_;
    CanvasBitmaps bitmaps_;
    bool preparing_ = false;
    std::optional<TimePeriod> previous_period_;
    double divider_position_ = 50;
    std::unique_ptr<HighlightTimer> highlight_timer_;
    PaintGuard paint_guard_{nullptr};
    std::shared_ptr<Event> last_seen_balloon_event_;
    BalloonDelay balloon_delay_;
};

}  // namespace chronark
