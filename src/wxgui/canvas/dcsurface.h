#pragma once

#include "canvas/drawing/surface.h"
#include "canvas/drawing/textmeasurer.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class wxGraphicsContext;
typedef struct _cairo cairo_t;

namespace chronark {

class PixelCompositor;
class ShapedTexts;

// How a surface draws its small circles and thin vertical lines: where it can, straight into
// the pixels of the image it draws on, with the very values the toolkit gives them; or always
// with the toolkit.
enum class PixelWrites { direct, toolkit_only };

// The drawing surface over a toolkit device context: the canvas's bitmap or an export
// surface. It keeps the pen, brush and font it was given and passes them on only when they
// change; coordinates far off the surface are clamped before they reach the toolkit. Texts
// are measured through the measurer when one is given (which may remember them across
// paints), else on the device context itself. Bitmaps are looked up by reference and kept
// for the run. The device context must outlive the surface, and while the surface lives
// nothing else draws on it.
class WxDcSurface : public DrawingSurface {
  public:
    // The glyphs of texts shaped while they were measured are drawn from the list given.
    explicit WxDcSurface(wxDC& dc, TextMeasurer* measurer = nullptr,
                         PixelWrites writes = PixelWrites::direct,
                         const ShapedTexts* shaped = nullptr);
    ~WxDcSurface() override;

    Size size() const override;
    void SetPen(const Pen& pen) override;
    const Pen& GetPen() const override { return pen_; }
    void SetBrush(const Brush& brush) override;
    const Brush& GetBrush() const override { return brush_; }
    void SetFont(const Font& font) override;
    const Font& GetFont() const override { return font_; }
    void SetTextForeground(const Color& colour) override;
    Size GetTextExtent(std::string_view text) override;
    std::vector<Size> GetTextExtents(const std::vector<std::string_view>& texts) override;
    std::int64_t GetCharHeight() override;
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
    GraphicsContext* GetGraphicsContext() override;

    // What the image holds at (0, 0) before anything is drawn: on a new image, what every
    // pixel holds. Nothing when the surface does not write the pixels itself.
    std::optional<std::uint32_t> untouched_pixel();
    // The image holds an earlier picture, and a new image holds the value in every pixel:
    // before the first drawing, every pixel that drawing does not give a colour of its own
    // takes the value, so that the picture comes out as on a new image. Only for surfaces
    // that write the pixels themselves (untouched_pixel answers a value).
    void draw_afresh(std::uint32_t new_image_pixel);

    // The graphics context changed the device context's pen or brush behind its back.
    void forget_pen_and_brush();
    // Something was drawn by the toolkit, so what is known of the pixels no longer holds.
    void drawn_by_toolkit();

  private:
    // Draws the text from its shaped glyphs where that gives the toolkit's pixels.
    bool draw_shaped(std::string_view text, int x, int y);
    cairo_t* text_cairo();
    // Gives the toolkit the clip; nothing is a clip that lets nothing be drawn.
    void set_clip(const std::optional<wxRect>& rect);
    // Gives the toolkit the clip not given to it yet.
    void apply_clip();
    // The fill and outline of the rectangles the surface draws straight into the image with
    // the pen and brush it holds: those the toolkit draws in whole pixels alone.
    struct PlainRectangle {
        std::optional<std::uint32_t> fill;
        std::optional<std::uint32_t> outline;
    };
    std::optional<PlainRectangle> plain_rectangle() const;
    // Draws the rectangle straight into the image when the toolkit would draw it in whole
    // pixels alone; false when it is left to the toolkit.
    bool draw_plain_rectangle(const wxRect& rect);
    // Clears what an earlier picture left where the first drawing, the rectangle if it is
    // one, gives no colour of its own.
    void clear_earlier_picture(const std::optional<wxRect>& first_rectangle = std::nullopt);
    void before_drawing() {
        if (afresh_) {
            clear_earlier_picture();
        }
    }
    // The coverage of the rows of a dashed line from y1 to y2 at any x, when it can be drawn
    // by hand.
    const std::vector<std::uint8_t>* dashed_rows(std::int64_t y1, std::int64_t y2);
    PixelCompositor* pixels();
    // The compositor, the clip not given to the toolkit yet left as it is.
    PixelCompositor* compositor();

    wxDC& dc_;
    TextMeasurer* measurer_;
    Pen pen_;
    Brush brush_;
    // The pixels of the pen when it draws thin solid lines, and of the brush when it fills.
    std::optional<std::uint32_t> thin_pen_pixel_;
    std::optional<std::uint32_t> brush_pixel_;
    Font font_;
    bool pen_known_ = false;
    bool brush_known_ = false;
    bool font_known_ = false;
    Color text_colour_;
    bool text_colour_known_ = false;
    // Whether the device context may have a clip: it may have one before the first paint.
    bool clipped_ = true;
    std::unique_ptr<GraphicsContext> context_;
    bool context_tried_ = false;
    PixelWrites writes_;
    // By length and whether they run downwards, held while lines kept back may use them;
    // null for those left to the toolkit.
    std::map<std::pair<int, bool>, std::shared_ptr<const std::vector<std::uint8_t>>> dashed_rows_;
    std::unique_ptr<PixelCompositor> pixels_;
    bool pixels_tried_ = false;
    // The device context's own cairo context, for texts; null when it draws through none.
    cairo_t* text_cairo_ = nullptr;
    // A clip set while there was none, not yet given to the toolkit.
    std::optional<wxRect> pending_clip_;
    const ShapedTexts* shaped_;
    bool text_cairo_tried_ = false;
    // What every pixel of a new image holds, while an earlier picture is still to be cleared.
    std::optional<std::uint32_t> afresh_;
};

}  // namespace chronark
