/*
 * Turns drawing calls into a list of DrawOp records that tests can search. Each draw method asks
 * op for a record stamped with the current pen, brush, font, text colour and clip, fills in its
 * own fields and appends it to ops, so list order is call order. The graphics context keeps a pen
 * and brush of its own but appends to the same list. Text is measured with fixed metrics, which
 * keeps results independent of installed fonts.
 */
#include "support/recording_surface.h"

#include <cmath>

namespace chronark::testing {
namespace {

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continuation bytes
// have. For the bytes C3 A9 the first counts and the second does not, giving one code point.
std::int64_t code_points(std::string_view text) {
    std::int64_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// Keeps one flat list of points: moves and lines look alike in it, and closing a subpath leaves no
// trace.
class RecordingPath : public GraphicsPath {
  public:
    void MoveToPoint(double x, double y) override { points.push_back({to_int(x), to_int(y)}); }
    void AddLineToPoint(double x, double y) override { points.push_back({to_int(x), to_int(y)}); }
    // Only the arc's end point is kept. Centre (10, 10), radius 5 and end angle 0 give (15, 10).
    void AddArc(double x, double y, double radius, double, double end_angle, bool) override {
        points.push_back(
            {to_int(x + radius * std::cos(end_angle)), to_int(y + radius * std::sin(end_angle))});
    }
    void CloseSubpath() override {}
    std::vector<Point> points;

  private:
    // Rounds to the nearest integer with halves going away from zero: 2.5 becomes 3 and -2.5
    // becomes -3.
    static std::int64_t to_int(double v) { return static_cast<std::int64_t>(std::lround(v)); }
};

}  // namespace

// Records paths by their points and gradient rectangles by the stops of their brush.
class RecordingContext : public GraphicsContext {
  public:
    explicit RecordingContext(RecordingSurface& surface) : surface_(surface) {}
    std::unique_ptr<GraphicsPath> CreatePath() override {
        return std::make_unique<RecordingPath>();
    }
    void Translate(double, double) override {}
    void SetPen(const Pen& pen) override { pen_ = pen; }
    void SetBrush(const Brush& brush) override {
        brush_ = brush;
        // A plain brush replaces the gradient, so rectangles drawn from here on record 0 stops.
        stops_.reset();
    }
    void SetLinearGradientBrush(double, double, double, double,
                                const GradientStops& stops) override {
        stops_ = stops;
    }
    // The cast relies on the path coming from this context's CreatePath. The context's pen and
    // brush overwrite those that op copied from the surface.
    void DrawPath(const GraphicsPath& path) override {
        DrawOp op = surface_.op("gc_path");
        op.points = static_cast<const RecordingPath&>(path).points;
        op.pen = pen_;
        op.brush = brush_;
        surface_.ops.push_back(std::move(op));
    }
    void DrawRectangle(double x, double y, double width, double height) override {
        DrawOp op = surface_.op("gc_rectangle");
        // Coordinates are cut off towards zero, not rounded as in paths: 10.9 becomes 10.
        op.rect = Rect(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y),
                       static_cast<std::int64_t>(width), static_cast<std::int64_t>(height));
        op.pen = pen_;
        op.stops = stops_ ? stops_->count() : 0;
        surface_.ops.push_back(std::move(op));
    }

  private:
    RecordingSurface& surface_;
    Pen pen_;
    Brush brush_;
    std::optional<GradientStops> stops_;
};

// With the default metrics "abc" measures 24 by 13. An empty text has width 0 but still the full
// line height, and a line break counts as one more character.
Size FixedTextMeasurer::text_extent(const Font&, std::string_view text) {
    ++calls;
    return {char_width_ * code_points(text), char_height_};
}

RecordingSurface::RecordingSurface(std::int64_t width, std::int64_t height, bool with_context,
                                   std::int64_t char_width, std::int64_t char_height)
    : measurer(char_width, char_height), width_(width), height_(height) {
    // Without this, GetGraphicsContext returns null. The context keeps a reference to the surface,
    // which cannot go stale by copying because the unique_ptr member rules copies out.
    if (with_context) {
        context_ = std::make_unique<RecordingContext>(*this);
    }
}

RecordingSurface::~RecordingSurface() = default;

// Copies the current state into a new record without appending it; callers add their fields and
// push it. Later setter calls therefore leave earlier records as they were.
DrawOp RecordingSurface::op(std::string kind) const {
    DrawOp result;
    result.kind = std::move(kind);
    result.pen = pen_;
    result.brush = brush_;
    result.font = font_;
    result.text_colour = text_colour_;
    result.clip = clip_;
    return result;
}

void RecordingSurface::DrawRectangle(const Rect& rect) {
    DrawOp o = op("rectangle");
    o.rect = rect;
    ops.push_back(std::move(o));
}

void RecordingSurface::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                std::int64_t y2) {
    DrawOp o = op("line");
    o.points = {{x1, y1}, {x2, y2}};
    ops.push_back(std::move(o));
}

void RecordingSurface::DrawCircle(std::int64_t x, std::int64_t y, std::int64_t radius) {
    DrawOp o = op("circle");
    o.points = {{x, y}};
    // The bounding square beside the centre point: centre (50, 40) with radius 5 gives a corner at
    // (45, 35) and sides of 10.
    o.rect = Rect(x - radius, y - radius, 2 * radius, 2 * radius);
    ops.push_back(std::move(o));
}

void RecordingSurface::DrawPolygon(const std::vector<Point>& points) {
    DrawOp o = op("polygon");
    o.points = points;
    ops.push_back(std::move(o));
}

void RecordingSurface::DrawText(std::string_view text, std::int64_t x, std::int64_t y) {
    DrawOp o = op("text");
    // Copied, since the view may point to characters that do not outlive the call.
    o.text = std::string(text);
    o.points = {{x, y}};
    ops.push_back(std::move(o));
}

void RecordingSurface::DrawRotatedText(std::string_view text, std::int64_t x, std::int64_t y,
                                       double angle) {
    DrawOp o = op("rotated_text");
    o.text = std::string(text);
    o.points = {{x, y}};
    o.angle = angle;
    ops.push_back(std::move(o));
}

void RecordingSurface::DrawBitmap(const BitmapRef& bitmap, std::int64_t x, std::int64_t y,
                                  bool use_mask) {
    DrawOp o = op("bitmap");
    o.bitmap = bitmap;
    o.points = {{x, y}};
    o.use_mask = use_mask;
    ops.push_back(std::move(o));
}

void RecordingSurface::SetClippingRegion(const Rect& rect) {
    // Replaces any earlier region instead of intersecting with it. Being set before op runs, it
    // also appears as the clip of the "clip" record itself.
    clip_ = rect;
    DrawOp o = op("clip");
    o.rect = rect;
    ops.push_back(std::move(o));
}

void RecordingSurface::DestroyClippingRegion() {
    // Cleared first, so the "unclip" record already carries no clip.
    clip_.reset();
    ops.push_back(op("unclip"));
}

void RecordingSurface::GradientFillLinear(const Rect& rect, const RgbaColour& initial,
                                          const RgbaColour& destination,
                                          GradientDirection direction) {
    DrawOp o = op("gradient");
    o.rect = rect;
    o.from = initial;
    o.to = destination;
    o.direction = direction;
    ops.push_back(std::move(o));
}

// Returns copies, which stay valid when more is drawn.
std::vector<DrawOp> RecordingSurface::of_kind(const std::string& kind) const {
    std::vector<DrawOp> result;
    for (const auto& o : ops) {
        if (o.kind == kind) {
            result.push_back(o);
        }
    }
    return result;
}

std::vector<std::string> RecordingSurface::texts() const {
    std::vector<std::string> result;
    for (const auto& o : ops) {
        if (o.kind == "text" || o.kind == "rotated_text") {
            result.push_back(o.text);
        }
    }
    return result;
}

// Needs an exact match of the whole text. The pointer leads into ops, so further drawing may
// invalidate it when the vector grows.
const DrawOp* RecordingSurface::text_op(const std::string& text) const {
    for (const auto& o : ops) {
        if ((o.kind == "text" || o.kind == "rotated_text") && o.text == text) {
            return &o;
        }
    }
    return nullptr;
}

}  // namespace chronark::testing
