// One drag motion on the canvas over the documents of the peer benchmark (1,000 and 10,000
// events, the whole document shown on 1920 x 1080): a move of one event and a scroll of the
// view, painted with the toolkit into a memory bitmap. Counts the layouts and paints each
// motion costs and times it, against one plain repaint of the same view. Run under Xvfb.

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/scene.h"
#include "canvas/drawing/textmeasurer.h"
#include "canvas/input/inputstates.h"
#include "dataimport/chronarkxml.h"
#include "peer_document.h"
#include "support/headless_canvas.h"
#include "toolkit_main.h"
#include "wxgui/canvas/dcsurface.h"
#include "wxgui/canvas/wxtextmeasurer.h"
#include "wxgui/components/font.h"

#include <benchmark/benchmark.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace chronark::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int64_t kWidth = 1920;
constexpr std::int64_t kHeight = 1080;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Grants every edit and shows nothing.
class OpenHost : public InputHost {
  public:
    bool ok_to_edit() override { return true; }
    void edit_ends() override {}
    void display_status(const std::string&) override {}
    void open_create_event_editor(EditController&, const TimePeriod&) override {}
};

// The canvas over the peer document, painting into one toolkit bitmap as the widget does.
class DragBench {
  public:
    explicit DragBench(int events)
        : db_(import_db_from_chronark_xml(peer_document(folder_, events))),
          bitmap_(static_cast<int>(kWidth), static_cast<int>(kHeight), 24),
          measured_(measurer_) {
        canvas.size = {kWidth, kHeight};
        canvas.paint_on = [this](Size, const CanvasView::PaintFunction& paint) {
            wxMemoryDC dc(bitmap_);
            WxDcSurface surface(dc, &measured_);
            paint(surface);
        };
        canvas.show(*db_);
    }

    // The middle of the widest period box drawn inside the canvas.
    std::pair<std::shared_ptr<Event>, Cursor> widest_box() {
        const EventRects* widest = nullptr;
        for (const auto& rects : canvas.controller().scene()->event_data) {
            const Rect& box = rects.box_rect;
            if (box.y > 0 && box.bottom() < kHeight && !rects.event->is_container() &&
                (!widest || box.width > widest->box_rect.width)) {
                widest = &rects;
            }
        }
        if (!widest) {
            throw std::runtime_error("no event box on the canvas");
        }
        const Rect& box = widest->box_rect;
        return {db_->find_event_with_id(*widest->event->get_id()),
                Cursor(box.x + box.width / 2, box.y + box.height / 2)};
    }

    BenchFolder folder_;
    std::unique_ptr<MemoryDB> db_;
    wxBitmap bitmap_;
    WxTextMeasurer measurer_;
    CachedTextMeasurer measured_;
    testing::HeadlessCanvas canvas;
    OpenHost host;
    InputStates states{canvas, host};
};

// Each iteration: one motion of the drag, one pixel to and fro, and one plain repaint.
template <typename Start>
void run_drag(benchmark::State& state, Start&& start_drag) {
    DragBench bench(static_cast<int>(state.range(0)));
    const Cursor at = start_drag(bench);
    double motion_ms = 0;
    double redraw_ms = 0;
    int paints = 0;
    int layouts = 0;
    std::int64_t step = 1;
    for (auto _ : state) {
        const int paints_before = bench.canvas.paints;
        const int layouts_before = bench.canvas.layouts;
        auto begin = Clock::now();
        bench.states.mouse_moved(Cursor(at.x() + step, at.y()), Keyboard{});
        motion_ms += ms_since(begin);
        paints += bench.canvas.paints - paints_before;
        layouts += bench.canvas.layouts - layouts_before;
        step = -step;
        begin = Clock::now();
        bench.canvas.Redraw();
        redraw_ms += ms_since(begin);
    }
    bench.states.cancel();
    const auto n = static_cast<double>(state.iterations());
    state.counters["motion_ms"] = motion_ms / n;
    state.counters["redraw_ms"] = redraw_ms / n;
    state.counters["motion_vs_redraw"] = motion_ms / redraw_ms;
    state.counters["paints_per_motion"] = paints / n;
    state.counters["layouts_per_motion"] = layouts / n;
    state.counters["boxes"] =
        static_cast<double>(bench.canvas.controller().scene()->event_data.size());
}

void BM_MoveDragMotion(benchmark::State& state) {
    run_drag(state, [](DragBench& bench) {
        auto [event, at] = bench.widest_box();
        bench.canvas.SetEventSelected(*event, true);
        bench.states.change_to_move_by_drag(event, bench.canvas.GetTimeAt(at.x()));
        return at;
    });
}

void BM_ScrollDragMotion(benchmark::State& state) {
    run_drag(state, [](DragBench& bench) {
        const Cursor at(kWidth / 2, kHeight / 2);
        bench.states.change_to_scroll_by_drag(at);
        return at;
    });
}

BENCHMARK(BM_MoveDragMotion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScrollDragMotion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace chronark::bench

int main(int argc, char** argv) {
    return chronark::bench::run_benchmarks_with_toolkit(argc, argv);
}
