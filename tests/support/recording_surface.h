#pragma once

#include "canvas/drawing/surface.h"
#include "canvas/drawing/textmeasurer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace chronark::testing {

// Fixed text metrics: every code point is char_width wide, every line char_height high.
class FixedTextMeasurer : public TextMeasurer {
  public:
    FixedTextMeasurer(std::int64_t char_width = 8, std::int64_t char_height = 13)
        : char_width_(char_width), char_height_(char_height) {}
    Size text_extent(const Font& font, std::string_view text) override;
    std::int64_t char_height() const { return char_height_; }
    int calls = 0;

  private:
    std::int64_t char_width_;
    std::int64_t char_height_;
};

// One drawing operation with the state it was drawn in.
struct DrawOp {
    std::string kind;  // "rectangle", "line", "circle", "polygon", "text", "rotated_text",
                       // "bitmap", "gradient", "clip", "unclip", "gc_rectangle", "gc_path"
    Rect rect;
    std::vector<Point> points;
    std::string text;
    double angle = 0;
    Pen pen;
    Brush brush;
    Font font;
    Color text_colour;
    BitmapRef bitmap;
    bool use_mask = false;
    RgbaColour from;
    RgbaColour to;
    GradientDirection direction = GradientDirection::east;
    std::optional<Rect> clip;
    // For a gradient rectangle of a graphics context: the stops of its brush.
    std::size_t stops = 0;
};

// A drawing surface that records what is drawn on it, measuring with fixed metrics. With
// a graphics context, paths and gradient rectangles drawn through it are recorded too.
class RecordingSurface : public DrawingSurface {
  public:
    RecordingSurface(std::int64_t width, std::int64_t height, bool with_context = false,
                     std::int64_t char_width = 8, std::int64_t char_height = 13);
    ~RecordingSurface() override;

    Size size() const override { return {width_, height_}; }
    void SetPen(const Pen& pen) override { pen_ = pen; }
    const Pen& GetPen() const override { return pen_; }
    void SetBrush(const Brush& brush) override { brush_ = brush; }
    const Brush& GetBrush() const override { return brush_; }
    void SetFont(const Font& font) override { font_ = font; }
    const Font& GetFont() const override { return font_; }
    void SetTextForeground(const Color& colour) override { text_colour_ = colour; }
    Size GetTextExtent(std::string_view text) override { return measurer.text_extent(font_, text); }
    std::int64_t GetCharHeight() override { return measurer.char_height(); }
    void DrawRectangle(const Rect& rect) override;
    void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void DrawCircle(std::int64_t x, std::int64_t y, std::int64_t radius) override;
    void DrawPolygon(const std::vector<Point>& points) override;
    void DrawText(std::string_view text, std::int64_t x, std::int64_t y) override;
    void DrawRotatedText(std::string_view text, std::int64_t x, std::int64_t y,
                         double angle) override;
    void DrawBitmap(const BitmapRef& bitmap, std::int64_t x, std::int64_t y,
                    bool use_mask) override;
    void SetClippingRegion(const Rect& rect) override;
    void DestroyClippingRegion() override;
    void GradientFillLinear(const Rect& rect, const RgbaColour& initial,
                            const RgbaColour& destination, GradientDirection direction) override;
    GraphicsContext* GetGraphicsContext() override { return context_.get(); }

    // The recorded operations of one kind, in order.
    std::vector<DrawOp> of_kind(const std::string& kind) const;
    // The text operations' texts, in order.
    std::vector<std::string> texts() const;
    // The first text operation drawing the text; nullptr when there is none.
    const DrawOp* text_op(const std::string& text) const;

    FixedTextMeasurer measurer;
    std::vector<DrawOp> ops;

  private:
    DrawOp op(std::string kind) const;

    std::int64_t width_;
    std::int64_t height_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Color text_colour_;
    std::optional<Rect> clip_;
    std::unique_ptr<GraphicsContext> context_;
    friend class RecordingContext;
};

}  // namespace chronark::testing
