// The whole road of a first picture and a zoom on documents of 1,000, 10,000 and 100,000
// events as the peer benchmark made them, on a 1920 x 1080 memory bitmap: reading, laying
// out and painting separately timed; then a zoom into the middle tenth; against a baseline
// that draws the same rectangles and texts straight into the same bitmap. Run under Xvfb.

#include "canvas/appearance.h"
#include "canvas/backgrounddrawers/defaultbgdrawer.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/scene.h"
#include "canvas/drawing/textmeasurer.h"
#include "canvas/drawing/viewproperties.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "dataimport/chronarkxml.h"
#include "files_bench_document.h"
#include "peer_document.h"
#include "toolkit_main.h"
#include "wxgui/canvas/canvasbitmaps.h"
#include "wxgui/canvas/chronarkcanvas.h"
#include "wxgui/canvas/dcsurface.h"
#include "wxgui/canvas/wxtextmeasurer.h"
#include "wxgui/components/font.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace chronark::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A line of /proc/self/status in megabytes.
double status_mb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

// The pages the process has been given so far, by all its threads: on a virtual machine each
// costs microseconds, which a fresh process pays for every page its first picture touches.
double minor_faults() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

// The heap's megabytes in use, or all it holds from the system, the free room included.
double heap_mb(bool in_use) {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>((in_use ? info.uordblks : info.arena) + info.hblkhd) / 1048576.0;
}

// Passes everything on, keeping the rectangles and texts drawn with their pens, brushes,
// fonts and colours: what a plain drawing of the same picture has to draw.
class TeeSurface : public DrawingSurface {
  public:
    struct Op {
        enum class Kind { rectangle, text, line, circle };
        Kind kind = Kind::rectangle;
        Rect rect;
        std::string label;
        Pen pen;
        Brush brush;
        Font font;
        Color colour;
    };
    // A line or circle: light, since the picture holds them by the ten thousand.
    struct Mark {
        Op::Kind kind = Op::Kind::line;
        Rect rect;
        Pen pen;
        Brush brush;
    };

    // What is kept besides noting when the first thing was drawn.
    enum class Record { nothing, rectangles_and_texts, everything };

    explicit TeeSurface(DrawingSurface& inner, Record record = Record::everything)
        : inner_(inner), record_(record != Record::nothing) {
        record_marks(record == Record::everything);
    }
    // Rectangles and texts are kept only while this is on.
    void record_rectangles_and_texts(bool on) { record_ = on; }
    // Lines and circles are kept only while this is on.
    void record_marks(bool on) {
        record_marks_ = on;
        if (on) {
            others.reserve(1 << 17);
        }
    }
    Size size() const override { return inner_.size(); }
    void SetPen(const Pen& pen) override { inner_.SetPen(pen); }
    const Pen& GetPen() const override { return inner_.GetPen(); }
    void SetBrush(const Brush& brush) override { inner_.SetBrush(brush); }
    const Brush& GetBrush() const override { return inner_.GetBrush(); }
    void SetFont(const Font& font) override { inner_.SetFont(font); }
    const Font& GetFont() const override { return inner_.GetFont(); }
    void SetTextForeground(const Color& colour) override {
        colour_ = colour;
        inner_.SetTextForeground(colour);
    }
    Size GetTextExtent(std::string_view text) override { return inner_.GetTextExtent(text); }
    std::vector<Size> GetTextExtents(const std::vector<std::string_view>& texts) override {
        return inner_.GetTextExtents(texts);
    }
    std::int64_t GetCharHeight() override { return inner_.GetCharHeight(); }
    void DrawRectangle(const Rect& rect) override {
        if (record_) {
            ops.push_back(
                {Op::Kind::rectangle, rect, {}, GetPen(), GetBrush(), GetFont(), colour_});
        }
        started_drawing();
        inner_.DrawRectangle(rect);
    }
    void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override {
        if (record_marks_) {
            others.push_back({Op::Kind::line, Rect(x1, y1, x2, y2), GetPen(), GetBrush()});
        }
        started_drawing();
        inner_.DrawLine(x1, y1, x2, y2);
    }
    void DrawCircle(std::int64_t x, std::int64_t y, std::int64_t r) override {
        if (record_marks_) {
            others.push_back({Op::Kind::circle, Rect(x, y, r, r), GetPen(), GetBrush()});
        }
        started_drawing();
        inner_.DrawCircle(x, y, r);
    }
    void DrawPolygon(const std::vector<Point>& points) override {
        started_drawing();
        inner_.DrawPolygon(points);
    }
    void DrawText(std::string_view text, std::int64_t x, std::int64_t y) override {
        if (record_) {
            ops.push_back({Op::Kind::text, Rect(x, y, 0, 0), std::string(text), GetPen(),
                           GetBrush(), GetFont(), colour_});
        }
        started_drawing();
        inner_.DrawText(text, x, y);
    }
    void DrawRotatedText(std::string_view text, std::int64_t x, std::int64_t y,
                         double angle) override {
        started_drawing();
        inner_.DrawRotatedText(text, x, y, angle);
    }
    void DrawBitmap(const BitmapRef& bitmap, std::int64_t x, std::int64_t y, bool mask) override {
        started_drawing();
        inner_.DrawBitmap(bitmap, x, y, mask);
    }
    void SetClippingRegion(const Rect& rect) override { inner_.SetClippingRegion(rect); }
    void DestroyClippingRegion() override { inner_.DestroyClippingRegion(); }
    void GradientFillLinear(const Rect& rect, const RgbaColour& a, const RgbaColour& b,
                            GradientDirection direction) override {
        started_drawing();
        inner_.GradientFillLinear(rect, a, b, direction);
    }
    GraphicsContext* GetGraphicsContext() override { return inner_.GetGraphicsContext(); }

    // The rectangles and texts; the lines and circles.
    std::vector<Op> ops;
    std::vector<Mark> others;
    // When the first thing was drawn since it was last cleared: where a paint's layout ends.
    std::optional<Clock::time_point> first_drawing;
    // Called then.
    std::function<void()> on_first_drawing;

  private:
    void started_drawing() {
        if (!first_drawing) {
            first_drawing = Clock::now();
            if (on_first_drawing) {
                on_first_drawing();
            }
        }
    }

    DrawingSurface& inner_;
    bool record_;
    bool record_marks_;
    Color colour_;
};

wxPen wx_pen(const Pen& pen) {
    return pen.style == PenStyle::transparent
               ? *wxTRANSPARENT_PEN
               : wxPen(wxColour(pen.colour.r, pen.colour.g, pen.colour.b), pen.width);
}

wxBrush wx_brush(const Brush& brush) {
    return brush.transparent ? *wxTRANSPARENT_BRUSH
                             : wxBrush(wxColour(brush.colour.r, brush.colour.g, brush.colour.b));
}

// The recorded lines and circles drawn with the toolkit alone.
void draw_plainly(wxDC& dc, const std::vector<TeeSurface::Mark>& marks) {
    for (const auto& mark : marks) {
        dc.SetPen(wx_pen(mark.pen));
        dc.SetBrush(wx_brush(mark.brush));
        const auto x = static_cast<int>(mark.rect.x);
        const auto y = static_cast<int>(mark.rect.y);
        if (mark.kind == TeeSurface::Op::Kind::circle) {
            dc.DrawCircle(x, y, static_cast<int>(mark.rect.width));
        } else {
            dc.DrawLine(x, y, static_cast<int>(mark.rect.width),
                        static_cast<int>(mark.rect.height));
        }
    }
}

// The recorded rectangles and texts drawn with the toolkit alone.
void draw_plainly(wxDC& dc, const std::vector<TeeSurface::Op>& ops) {
    using Kind = TeeSurface::Op::Kind;
    std::string font_key;
    for (const auto& op : ops) {
        const auto x = static_cast<int>(op.rect.x);
        const auto y = static_cast<int>(op.rect.y);
        const auto w = static_cast<int>(op.rect.width);
        const auto h = static_cast<int>(op.rect.height);
        if (op.kind == Kind::text) {
            const std::string key = op.font.serialize();
            if (key != font_key) {
                dc.SetFont(WxFont(op.font));
                font_key = key;
            }
            dc.SetTextForeground(wxColour(op.colour.r, op.colour.g, op.colour.b));
            dc.DrawText(wxString::FromUTF8(op.label), x, y);
            continue;
        }
        dc.SetPen(wx_pen(op.pen));
        dc.SetBrush(wx_brush(op.brush));
        switch (op.kind) {
            case Kind::rectangle:
                dc.DrawRectangle(x, y, w, h);
                break;
            case Kind::line:
            case Kind::circle:
            case Kind::text:
                break;
        }
    }
}

// Readies the bitmaps as the canvas readies them once it is laid out, before a document can
// be opened, its measurer loading the event font as the canvas's does when it is made.
CanvasBitmaps& readied(WxTextMeasurer& measurer, CanvasBitmaps& bitmaps) {
    measurer.load_fonts_of(default_event_font());
    bitmaps.prepare(wxSize(kWidth, kHeight), fonts_drawn_with(Appearance()));
    return bitmaps;
}

// A canvas's bitmaps and the surface of its first paint.
struct CanvasBitmap {
    WxTextMeasurer measurer;
    CachedTextMeasurer cached{measurer};
    CanvasBitmaps bitmaps{&cached, &measurer.shaped_texts()};
    std::unique_ptr<CanvasBitmaps::Paint> paint{
        readied(measurer, bitmaps).begin_paint(wxSize(kWidth, kHeight))};
    wxMemoryDC& dc = paint->dc();
    WxDcSurface& surface = paint->surface();
};

// The painters the canvas gives its drawing algorithm.
void use_default_painters(DefaultDrawingAlgorithm& algorithm) {
    algorithm.set_event_box_drawer(std::make_shared<DefaultEventBoxDrawer>());
    algorithm.set_background_drawer(std::make_shared<DefaultBackgroundDrawer>());
}

// Each document size, over its whole period (zoomed 0) and its middle tenth (1).
void by_events_and_zoom(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
        ->ArgNames({"events", "zoomed"})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// Shows the middle tenth of the displayed period.
void zoom_into_middle_tenth(ViewProperties& view) {
    const TimePeriod whole = *view.get_displayed_period();
    const Delta tenth = whole.delta() / Number(10);
    const Time middle = whole.mean_time();
    view.set_displayed_period(TimePeriod(middle - tenth / Number(2), middle + tenth / Number(2)),
                              false);
}

void BM_FirstPictureAndZoom(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const BenchFolder folder;
    const auto path = peer_document(folder, events);
    Appearance appearance;
    double read_ms = 0;
    double layout_ms = 0;
    double paint_ms = 0;
    double baseline_ms = 0;
    double lines_and_dots_ms = 0;
    double zoom_ms = 0;
    double measure_ms = 0;
    std::size_t boxes = 0;
    std::size_t measured_texts = 0;
    double read_faults = 0;
    double layout_faults = 0;
    double paint_faults = 0;
    for (auto _ : state) {
        CanvasBitmap canvas;
        wxMemoryDC& dc = canvas.dc;
        TeeSurface surface(canvas.surface, TeeSurface::Record::rectangles_and_texts);
        DefaultDrawingAlgorithm algorithm;
        use_default_painters(algorithm);
        ViewProperties view;

        state.counters["rss_before_read_mb"] = status_mb("VmRSS");
        auto faults = minor_faults();
        auto start = Clock::now();
        auto db = import_db_from_chronark_xml(path);
        // The document holds exactly its events' span as the displayed period.
        db->load_view_properties(view);
        read_ms += ms_since(start);
        read_faults += minor_faults() - faults;
        state.counters["rss_after_read_mb"] = status_mb("VmRSS");

        // The layout of the algorithm's scene alone: its milliseconds and boxes.
        const auto lay_out = [&] {
            const auto begin = Clock::now();
            const Font font = algorithm.event_font();
            ChronarkScene scene(
                surface.size(), *db, view,
                [&](const std::string& text) {
                    ++measured_texts;
                    surface.SetFont(font);
                    return surface.GetTextExtent(text);
                },
                appearance);
            scene.set_text_sizes([&](const std::vector<std::string_view>& texts) {
                measured_texts += texts.size();
                const auto measuring = Clock::now();
                surface.SetFont(font);
                auto sizes = surface.GetTextExtents(texts);
                measure_ms += ms_since(measuring);
                return sizes;
            });
            scene.create();
            boxes = scene.event_data.size();
            return ms_since(begin);
        };
        // Measuring every text for the first time; then the whole paint, which lays out
        // again with the texts known before it draws the first thing: the painting part
        // runs from there.
        faults = minor_faults();
        layout_ms += lay_out();
        layout_faults += minor_faults() - faults;
        state.counters["measured_texts"] = static_cast<double>(measured_texts);
        surface.first_drawing.reset();
        surface.on_first_drawing = [&faults] { faults = minor_faults(); };
        algorithm.draw(surface, *db, view, appearance);
        paint_ms += ms_since(surface.first_drawing.value_or(Clock::now()));
        paint_faults += minor_faults() - faults;
        surface.on_first_drawing = nullptr;
        algorithm.release_previous_scene();

        start = Clock::now();
        draw_plainly(dc, surface.ops);
        baseline_ms += ms_since(start);
        state.counters["painted_rects_texts"] = static_cast<double>(surface.ops.size());

        // The lines and dots come from a paint of their own: keeping them by the ten
        // thousand would fall in the timed paint.
        surface.ops.clear();
        surface.record_marks(true);
        algorithm.draw(surface, *db, view, appearance);
        algorithm.release_previous_scene();
        surface.record_marks(false);
        start = Clock::now();
        draw_plainly(dc, surface.others);
        lines_and_dots_ms += ms_since(start);
        state.counters["painted_lines_and_dots"] = static_cast<double>(surface.others.size());

        // The zoom is painted as the canvas paints it, keeping nothing.
        zoom_into_middle_tenth(view);
        surface.ops.clear();
        surface.others.clear();
        surface.record_rectangles_and_texts(false);
        start = Clock::now();
        algorithm.draw(surface, *db, view, appearance);
        zoom_ms += ms_since(start);
        algorithm.release_previous_scene();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["read_ms"] = read_ms / n;
    state.counters["layout_ms"] = layout_ms / n;
    // The part of the layout that measures the texts.
    state.counters["layout_measure_ms"] = measure_ms / n;
    state.counters["paint_ms"] = paint_ms / n;
    state.counters["read_faults"] = read_faults / n;
    state.counters["layout_faults"] = layout_faults / n;
    state.counters["paint_faults"] = paint_faults / n;
    state.counters["first_picture_ms"] = (read_ms + layout_ms + paint_ms) / n;
    state.counters["baseline_ms"] = baseline_ms / n;
    state.counters["paint_vs_baseline"] = paint_ms / baseline_ms;
    // The same with the lines and dots the picture holds, drawn plainly too.
    state.counters["plain_lines_and_dots_ms"] = lines_and_dots_ms / n;
    state.counters["paint_vs_all_plain"] = paint_ms / (baseline_ms + lines_and_dots_ms);
    state.counters["zoom_ms"] = zoom_ms / n;
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["per_event_read_us"] = read_ms * 1000 / n / events;
    state.counters["per_event_layout_us"] = layout_ms * 1000 / n / events;
    state.counters["per_event_zoom_us"] = zoom_ms * 1000 / n / events;
    state.counters["rss_mb"] = status_mb("VmRSS");
    state.counters["peak_rss_mb"] = status_mb("VmHWM");
}
// The memory of the program's own road alone, without the recording and the extra layouts
// of the benchmark above: the document read and painted once, then zoomed and painted again.
// The peak is counted from the start of this benchmark, which is registered first, so that
// no memory of another benchmark is held yet.
void BM_MemoryOfFirstPictureAndZoom(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const BenchFolder folder;
    const auto path = peer_document(folder, events);
    Appearance appearance;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        state.counters["rss_before_read_mb"] = status_mb("VmRSS");
        CanvasBitmap canvas;
        // Notes the peak when the layout is done.
        TeeSurface surface(canvas.surface, TeeSurface::Record::nothing);
        surface.on_first_drawing = [&state] {
            state.counters["peak_rss_after_layout_mb"] = status_mb("VmHWM");
        };
        DefaultDrawingAlgorithm algorithm;
        use_default_painters(algorithm);
        ViewProperties view;
        auto db = import_db_from_chronark_xml(path);
        db->load_view_properties(view);
        state.counters["rss_after_read_mb"] = status_mb("VmRSS");
        state.counters["heap_used_after_read_mb"] = heap_mb(true);
        algorithm.draw(surface, *db, view, appearance);
        algorithm.release_previous_scene();
        state.counters["rss_after_paint_mb"] = status_mb("VmRSS");
        // What the paint keeps, against the room the heap holds for it.
        state.counters["heap_used_after_paint_mb"] = heap_mb(true);
        state.counters["heap_held_after_paint_mb"] = heap_mb(false);
        // As the canvas paints it: on its other bitmap, readied once the first picture shows.
        canvas.paint.reset();
        canvas.bitmaps.show_painted();
        canvas.bitmaps.prepare(wxSize(kWidth, kHeight), fonts_drawn_with(appearance));
        zoom_into_middle_tenth(view);
        algorithm.draw(canvas.bitmaps.begin_paint(wxSize(kWidth, kHeight))->surface(), *db, view,
                       appearance);
        algorithm.release_previous_scene();
        state.counters["peak_rss_mb"] = status_mb("VmHWM");
    }
}
// The paint of a document's first picture alone, repeated: each round a fresh bitmap, device
// context and surface, as the canvas makes them for a paint, over the whole period of the
// document (zoomed 0) or its middle tenth (1), the texts measured before by the measurer the
// canvas keeps. The query and layout before the first drawing are left out.
void BM_PaintOfFreshSurface(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const BenchFolder folder;
    const auto path = peer_document(folder, events);
    Appearance appearance;
    WxTextMeasurer measurer;
    measurer.load_fonts_of(default_event_font());
    CachedTextMeasurer cached(measurer);
    DefaultDrawingAlgorithm algorithm;
    use_default_painters(algorithm);
    ViewProperties view;
    auto db = import_db_from_chronark_xml(path);
    db->load_view_properties(view);
    if (state.range(1) != 0) {
        zoom_into_middle_tenth(view);
    }
    const auto paint = [&] {
        wxBitmap bitmap(kWidth, kHeight, 24);
        wxMemoryDC dc(bitmap);
        WxDcSurface wx_surface(dc, &cached, PixelWrites::direct, &measurer.shaped_texts());
        TeeSurface surface(wx_surface, TeeSurface::Record::nothing);
        algorithm.draw(surface, *db, view, appearance);
        const double ms = ms_since(surface.first_drawing.value_or(Clock::now()));
        algorithm.release_previous_scene();
        return ms;
    };
    paint();
    double paint_ms = 0;
    for (auto _ : state) {
        paint_ms += paint();
    }
    state.counters["paint_ms"] = paint_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PaintOfFreshSurface)->Apply(by_events_and_zoom);

// The canvas's whole redraw, as every wheel step and drag motion makes it: a real canvas of
// 1920 x 1080 in a frame on the display lays out its document, paints it into its bitmap and
// shows that on the window; over the whole period of the document (zoomed 0) or its middle
// tenth (1).
void BM_CanvasRedraw(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const BenchFolder folder;
    const auto db = import_db_from_chronark_xml(peer_document(folder, events));
    const auto handle_events = [] {
        for (int round = 0; round < 3; ++round) {
            wxTheApp->Yield(true);
            wxTheApp->ProcessPendingEvents();
        }
    };
    auto* frame = new wxFrame(nullptr, wxID_ANY, "canvas");
    auto* canvas = new ChronarkCanvas(frame);
    frame->SetClientSize(kWidth, kHeight);
    frame->Show();
    handle_events();
    canvas->SetChronark(db.get());
    if (state.range(1) != 0) {
        canvas->NavigateWithFunction([](const TimePeriod& whole) {
            const Delta tenth = whole.delta() / Number(10);
            const Time middle = whole.mean_time();
            return TimePeriod(middle - tenth / Number(2), middle + tenth / Number(2));
        });
    }
    handle_events();
    for (auto _ : state) {
        canvas->Redraw();
        state.PauseTiming();
        handle_events();
        state.ResumeTiming();
    }
    const wxSize size = canvas->GetClientSize();
    state.counters["width"] = size.GetWidth();
    state.counters["height"] = size.GetHeight();
    frame->Destroy();
    handle_events();
}
BENCHMARK(BM_CanvasRedraw)->Apply(by_events_and_zoom);

// The zoom redraw alone, repeated: the document read, its first picture painted and zoomed
// into the middle tenth once; each round then paints that zoomed view again, as a canvas
// does at every wheel step, its texts known. The part before the first drawing (query and
// layout) and the painting after it are counted apart.
void BM_ZoomRedraw(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const BenchFolder folder;
    const auto path = peer_document(folder, events);
    Appearance appearance;
    CanvasBitmap canvas;
    TeeSurface surface(canvas.surface, TeeSurface::Record::nothing);
    DefaultDrawingAlgorithm algorithm;
    use_default_painters(algorithm);
    ViewProperties view;
    auto db = import_db_from_chronark_xml(path);
    db->load_view_properties(view);
    algorithm.draw(surface, *db, view, appearance);
    algorithm.release_previous_scene();
    zoom_into_middle_tenth(view);
    algorithm.draw(surface, *db, view, appearance);
    algorithm.release_previous_scene();
    double layout_ms = 0;
    double paint_ms = 0;
    for (auto _ : state) {
        surface.first_drawing.reset();
        const auto start = Clock::now();
        algorithm.draw(surface, *db, view, appearance);
        const auto end = Clock::now();
        algorithm.release_previous_scene();
        const auto first = surface.first_drawing.value_or(end);
        layout_ms += std::chrono::duration<double, std::milli>(first - start).count();
        paint_ms += std::chrono::duration<double, std::milli>(end - first).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["query_and_layout_ms"] = layout_ms / n;
    state.counters["paint_ms"] = paint_ms / n;
    state.counters["boxes"] = static_cast<double>(algorithm.scene()->event_data.size());
}
BENCHMARK(BM_ZoomRedraw)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The scene's layout alone, its texts known: the whole period of the document, then its
// middle tenth as a zoom shows it. The time of measuring is left out, since the measurer
// remembers every label after the first layout.
void BM_LayoutWithKnownTexts(benchmark::State& state) {
    const int events = static_cast<int>(state.range(0));
    const bool zoomed = state.range(1) != 0;
    const BenchFolder folder;
    const auto path = peer_document(folder, events);
    Appearance appearance;
    WxTextMeasurer measurer;
    CachedTextMeasurer cached(measurer);
    const Font font = DefaultDrawingAlgorithm().event_font();
    ViewProperties view;
    auto db = import_db_from_chronark_xml(path);
    db->load_view_properties(view);
    if (zoomed) {
        zoom_into_middle_tenth(view);
    }
    std::size_t boxes = 0;
    const auto lay_out = [&] {
        ChronarkScene scene(
            Size{kWidth, kHeight}, *db, view,
            [&](const std::string& text) { return cached.text_extent(font, text); }, appearance);
        scene.set_text_sizes([&](const std::vector<std::string_view>& texts) {
            return cached.text_extents(font, texts);
        });
        scene.create();
        boxes = scene.event_data.size();
    };
    lay_out();
    for (auto _ : state) {
        lay_out();
    }
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["per_event_us"] = benchmark::Counter(
        static_cast<double>(events),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayoutWithKnownTexts)->Apply(by_events_and_zoom);

// Measuring the labels of a document's first picture, by the number of measuring workers:
// each round a fresh measurer, so that its workers load their fonts as in a first paint;
// with a second argument of 1, they are given the time to load them before, as the canvas
// gives them while it waits for its first document.
void BM_MeasureLabels(benchmark::State& state) {
    std::vector<std::string> labels;
    for (int i = 0; i < 10000; ++i) {
        labels.push_back("Event " + std::to_string(i));
    }
    const std::vector<std::string_view> texts(labels.begin(), labels.end());
    const Font font = default_event_font();
    const bool loaded_before = state.range(1) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        WxTextMeasurer measurer(static_cast<unsigned>(state.range(0)));
        if (loaded_before) {
            measurer.load_fonts_of(font);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(measurer.text_extents(font, texts));
    }
    state.counters["per_text_us"] = benchmark::Counter(
        static_cast<double>(texts.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MeasureLabels)
    ->ArgsProduct({{1, 4, 8}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Drawing the 1,500 labels of a picture in rows over the bitmap: through the surface (0),
// straight through the toolkit (1), or through the surface with the glyphs kept when they
// were measured (2).
void BM_DrawLabels(benchmark::State& state) {
    constexpr int kLabels = 1500;
    std::vector<std::string> labels;
    for (int i = 0; i < kLabels; ++i) {
        labels.push_back("Event " + std::to_string(i * 7));
    }
    const bool plainly = state.range(0) == 1;
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    const Font font = default_event_font();
    dc.SetFont(WxFont(font));
    WxTextMeasurer measurer;
    if (state.range(0) == 2) {
        measurer.text_extents(font, std::vector<std::string_view>(labels.begin(), labels.end()));
    }
    std::optional<WxDcSurface> surface;
    if (!plainly) {
        surface.emplace(dc, nullptr, PixelWrites::direct, &measurer.shaped_texts());
        surface->SetFont(font);
        surface->SetTextForeground({0, 0, 0});
    }
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            const int x = (i % 15) * 128;
            const int y = (i / 15) * 10;
            if (plainly) {
                dc.DrawText(wxString::FromUTF8(labels[i]), x, y);
            } else {
                surface->DrawText(labels[i], x, y);
            }
        }
    }
    state.counters["per_text_us"] = benchmark::Counter(
        kLabels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawLabels)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MemoryOfFirstPictureAndZoom)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK(BM_FirstPictureAndZoom)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
}  // namespace chronark::bench

int main(int argc, char** argv) {
    return chronark::bench::run_benchmarks_with_toolkit(argc, argv);
}
