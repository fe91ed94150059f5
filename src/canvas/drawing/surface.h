#pragma once

#include "canvas/data/color.h"
#include "canvas/drawing/rect.h"
#include "general/font.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace chronark {

class Icon;

struct Size {
    std::int64_t width = 0;
    std::int64_t height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};

enum class PenStyle {
    solid,
    transparent,
    // Two pixels on, two off, with butt caps: the minor strip lines.
    dashed,
};

struct Pen {
    Color colour;
    int width = 1;
    PenStyle style = PenStyle::solid;

    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Color colour;
    bool transparent = false;

    friend bool operator==(const Brush&, const Brush&) = default;
};

inline Pen solid_pen(const Color& colour, int width = 1) {
    return {colour, width, PenStyle::solid};
}
inline Pen transparent_pen() {
    return {{0, 0, 0}, 1, PenStyle::transparent};
}
inline Brush solid_brush(const Color& colour) {
    return {colour, false};
}
inline Brush transparent_brush() {
    return {{0, 0, 0}, true};
}

// The side of a linear gradient fill that takes the second colour: east runs from the
// first colour at the left to the second at the right.
enum class GradientDirection { east, west, north, south };

// A colour with transparency and its place (0 to 1) along a gradient.
struct GradientStop {
    RgbaColour colour;
    double position = 0;

    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// The stops of a gradient brush, which like the toolkit's list starts with a transparent
// stop at 0 and ends with one at 1; added stops go between them in position order.
class GradientStops {
  public:
    GradientStops();
    void add(const RgbaColour& colour, double position);
    const std::vector<GradientStop>& stops() const { return stops_; }
    std::size_t count() const { return stops_.size(); }

  private:
    std::vector<GradientStop> stops_;
};

// A bitmap the surface looks up itself: the program never holds decoded images in the core.
struct BitmapRef {
    enum class Kind {
        // A file of the event icon folder ("icons/event_icons"), by name.
        event_icon_file,
        // A file of the icon folder ("icons"), by name.
        icon_file,
        // An event's own icon.
        icon,
        // The toolkit's missing-image picture.
        missing,
    };
    Kind kind = Kind::missing;
    std::string name = {};
    const Icon* icon = nullptr;

    static BitmapRef event_icon_file(std::string file) {
        return {Kind::event_icon_file, std::move(file)};
    }
    static BitmapRef icon_file(std::string file) { return {Kind::icon_file, std::move(file)}; }
    static BitmapRef of(const Icon& image) { return {Kind::icon, {}, &image}; }
};

// A path of a graphics context: subpaths of lines and arcs.
class GraphicsPath {
  public:
    virtual ~GraphicsPath() = default;
    virtual void MoveToPoint(double x, double y) = 0;
    virtual void AddLineToPoint(double x, double y) = 0;
    // Angles in radians.
    virtual void AddArc(double x, double y, double radius, double start_angle, double end_angle,
                        bool clockwise) = 0;
    virtual void CloseSubpath() = 0;
};

// The few operations of a toolkit graphics context the painters use.
class GraphicsContext {
  public:
    virtual ~GraphicsContext() = default;
    virtual std::unique_ptr<GraphicsPath> CreatePath() = 0;
    virtual void Translate(double dx, double dy) = 0;
    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    // Makes the gradient from (x1, y1) to (x2, y2) the brush of the context.
    virtual void SetLinearGradientBrush(double x1, double y1, double x2, double y2,
                                        const GradientStops& stops) = 0;
    // Fills and outlines the path; the path must come from this context.
    virtual void DrawPath(const GraphicsPath& path) = 0;
    virtual void DrawRectangle(double x, double y, double width, double height) = 0;
};

// The narrow drawing surface the layout and the painters draw on: a device context of the
// toolkit in the program, a recording one in tests. Coordinates are whole pixels; values far
// off the surface are clamped by the surface itself. A font is given as a value, its text
// colour separately. Rectangles of width or height 0 or below draw nothing.
class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    virtual Size size() const = 0;

    virtual void SetPen(const Pen& pen) = 0;
    virtual const Pen& GetPen() const = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual const Brush& GetBrush() const = 0;
    virtual void SetFont(const Font& font) = 0;
    virtual const Font& GetFont() const = 0;
    virtual void SetTextForeground(const Color& colour) = 0;

    // The width and height of the text in the current font.
    virtual Size GetTextExtent(std::string_view text) = 0;
    // The extents of many texts in the current font, in their order: what GetTextExtent gives
    // for each, which a surface may measure together.
    virtual std::vector<Size> GetTextExtents(const std::vector<std::string_view>& texts) {
        std::vector<Size> extents;
        extents.reserve(texts.size());
        for (const std::string_view text : texts) {
            extents.push_back(GetTextExtent(text));
        }
        return extents;
    }
    // The height of a line in the current font.
    virtual std::int64_t GetCharHeight() = 0;

    virtual void DrawRectangle(const Rect& rect) = 0;
    virtual void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) = 0;
    virtual void DrawCircle(std::int64_t x, std::int64_t y, std::int64_t radius) = 0;
    virtual void DrawPolygon(const std::vector<Point>& points) = 0;
    virtual void DrawText(std::string_view text, std::int64_t x, std::int64_t y) = 0;
    // Rotated counter-clockwise by the angle in degrees around (x, y).
    virtual void DrawRotatedText(std::string_view text, std::int64_t x, std::int64_t y,
                                 double angle) = 0;
    virtual void DrawBitmap(const BitmapRef& bitmap, std::int64_t x, std::int64_t y,
                            bool use_mask) = 0;
    virtual void SetClippingRegion(const Rect& rect) = 0;
    virtual void DestroyClippingRegion() = 0;
    virtual void GradientFillLinear(const Rect& rect, const RgbaColour& initial,
                                    const RgbaColour& destination, GradientDirection direction) = 0;

    // The graphics context of this surface, or null when the surface has none. The surface
    // owns it; it stays valid as long as the surface.
    virtual GraphicsContext* GetGraphicsContext() = 0;
};

}  // namespace chronark
