#include "wxgui/canvas/canvasbitmaps.h"

#include "canvas/appearance.h"
#include "canvas/drawing/fonts.h"
#include "canvas/drawing/surface.h"

#include <string_view>

namespace chronark {
namespace {

// Drawn in each font before the first picture: the letters and digits most labels are made
// of, so that their glyphs are at hand.
constexpr std::string_view kSampleText =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:;-+/()";

// Each kind of thing the pictures of a canvas draw, once: the background, boxes with and
// without an outline, an event's dot, the divider and the time scale's solid and dashed lines
// across the canvas, and texts in each font.
void draw_each_kind_once(DrawingSurface& surface, const std::vector<Font>& fonts) {
    const Size size = surface.size();
    surface.SetPen(solid_pen({255, 255, 255}));
    surface.SetBrush(solid_brush({255, 255, 255}));
    surface.DrawRectangle(Rect(0, 0, size.width, size.height));
    surface.SetPen(transparent_pen());
    surface.SetBrush(solid_brush({200, 200, 200}));
    surface.DrawRectangle(Rect(2, 2, 40, 12));
    surface.SetPen(solid_pen({0, 0, 0}));
    surface.DrawRectangle(Rect(2, 16, 40, 12));
    surface.DrawCircle(50, 8, 2);
    surface.DrawLine(0, size.height / 2, size.width, size.height / 2);
    surface.DrawLine(60, 0, 60, size.height);
    surface.SetPen({{200, 200, 200}, 1, PenStyle::dashed});
    surface.DrawLine(64, 0, 64, size.height);
    surface.SetTextForeground({0, 0, 0});
    for (const Font& font : fonts) {
        surface.SetFont(font);
        surface.DrawText(kSampleText, 70, 2);
    }
}

}  // namespace

std::vector<Font> fonts_drawn_with(const Appearance& appearance) {
    return {read_font_or_default(appearance.get_event_font()),
            read_font_or_default(appearance.get_minor_strip_font()),
            read_font_or_default(appearance.get_major_strip_font())};
}

CanvasBitmaps::Paint::Paint(wxBitmap& bitmap, TextMeasurer* measurer, const ShapedTexts* shaped)
    : dc_(bitmap), surface_(dc_, measurer, PixelWrites::direct, shaped) {}

CanvasBitmaps::CanvasBitmaps(TextMeasurer* measurer, const ShapedTexts* shaped)
    : measurer_(measurer), shaped_(shaped) {}

std::unique_ptr<CanvasBitmaps::Paint> CanvasBitmaps::begin_paint(const wxSize& size) {
    if (!ready_for(size)) {
        back_ = wxBitmap(size.GetWidth(), size.GetHeight(), 24);
        back_as_new_ = true;
    }
    auto paint = std::make_unique<Paint>(back_, measurer_, shaped_);
    if (back_as_new_) {
        new_bitmap_pixel_ = paint->surface().untouched_pixel();
    } else {
        paint->surface().draw_afresh(*new_bitmap_pixel_);
    }
    // From here on it holds a picture, whole or not.
    back_as_new_ = false;
    return paint;
}

void CanvasBitmaps::show_painted() {
    std::swap(shown_, back_);
}

bool CanvasBitmaps::ready_for(const wxSize& size) const {
    return back_.IsOk() && back_.GetSize() == size && (back_as_new_ || new_bitmap_pixel_);
}

void CanvasBitmaps::prepare(const wxSize& size, const std::vector<Font>& fonts) {
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0 ||
        (back_.IsOk() && back_.GetSize() == size)) {
        return;
    }
    back_ = wxBitmap(size.GetWidth(), size.GetHeight(), 24);
    back_as_new_ = true;
    Paint paint(back_, measurer_, shaped_);
    WxDcSurface& surface = paint.surface();
    const auto pixel = surface.untouched_pixel();
    if (!pixel) {
        // Nothing drawn on it could be cleared again.
        return;
    }
    new_bitmap_pixel_ = pixel;
    draw_each_kind_once(surface, fonts);
    // The surface clears it as it ends.
    surface.draw_afresh(*pixel);
}

}  // namespace chronark
