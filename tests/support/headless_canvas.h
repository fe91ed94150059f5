#pragma once

#include "canvas/chronarkcanvascontroller.h"
#include "canvas/input/dragcanvas.h"
#include "support/recording_surface.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace chronark::testing {

// A canvas without a window: the real canvas controller over a document, painting into a
// recording surface of a fixed size (or through `paint_on`, for a benchmark on the toolkit), with
// the drag-scroll timer, the mouse capture and the navigation kept as plain fields so that tests
// drive and read them. Status texts go to the callback.
class HeadlessCanvas : public DragCanvas {
  public:
    using Status = std::function<void(const std::string&)>;

    explicit HeadlessCanvas(Size size = {1000, 600}, Status status = {});
    ~HeadlessCanvas() override;

    ChronarkCanvasController& controller() { return *controller_; }
    // Shows the document with its stored period, or with the one given.
    void show(MemoryDB& db, const std::optional<TimePeriod>& period = std::nullopt);
    // The box drawn for the event with this text in the last paint.
    Rect box_of(const std::string& text) const;

    std::shared_ptr<Event> GetBalloonAt(std::int64_t x, std::int64_t y) override;
    std::shared_ptr<Event> GetEventAt(std::int64_t x, std::int64_t y,
                                      bool prefer_container) override;
    std::optional<std::pair<std::shared_ptr<Event>, int>> GetEventWithHitInfoAt(
        std::int64_t x, std::int64_t y) override;
    bool IsEventSelected(const Event& event) override;
    void SetEventSelected(const Event& event, bool selected) override;
    void ClearSelectedEvents() override;
    bool EventHasStickyBalloon(const Event& event) override;
    void SetEventStickyBalloon(const Event& event, bool sticky) override;
    bool BalloonsVisible() override;
    void SetHoveredEvent(std::shared_ptr<Event> event) override;
    void Redraw() override;
    Time GetTimeAt(std::int64_t x) override;

    MemoryDB* chronark() override;
    std::vector<std::shared_ptr<Event>> GetSelectedEvents() override;
    bool EventIsPeriod(const Event& event) override;
    Time Snap(const Time& time) override;
    TimePeriod GetTimePeriod() override;
    void NavigateWithFunction(const PeriodFunction& function) override;
    void Scroll(double factor) override;
    double GetDividerPosition() override { return divider_position; }
    void SetDividerPosition(double percent) override;
    Size canvas_size() override { return size; }
    bool use_inertial_scrolling() override;
    void UseFastDraw(bool fast) override;
    void SetPeriodSelection(const std::optional<TimePeriod>& period) override;
    void DrawSelectionRect(const Rect& rect) override;
    void RemoveSelectionRect() override;
    void SelectEventsInRect(const Rect& rect) override;
    void StartDragscrollTimer(int milliseconds, bool one_shot) override;
    void StopDragscrollTimer() override { timer_running = false; }
    void capture_mouse() override;
    void release_mouse() override { captured = false; }

    // Gives the paint a surface of the size; none: a recording surface.
    std::function<void(Size, const CanvasView::PaintFunction&)> paint_on;
    Size size;
    double divider_position = 50;
    // Paints shown, and runs of the drawing algorithm (each lays the events out anew).
    int paints = 0;
    int layouts = 0;
    bool timer_running = false;
    int timer_interval = 0;
    int timer_starts = 0;
    bool captured = false;
    int captures = 0;
    std::vector<double> scrolls;
    std::vector<bool> fast_draws;
    std::optional<TimePeriod> shaded;
    std::optional<Rect> band;

  private:
    class View;
    class CountingAlgorithm;

    Status status_;
    std::unique_ptr<View> view_;
    std::unique_ptr<ChronarkCanvasController> controller_;
};

}  // namespace chronark::testing
