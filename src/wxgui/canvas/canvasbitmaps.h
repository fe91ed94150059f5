#pragma once

#include "general/font.h"
#include "wxgui/canvas/dcsurface.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace chronark {

class Appearance;
class ShapedTexts;
class TextMeasurer;

// The fonts a canvas with the appearance draws its pictures with: the events' and the time
// scale's.
std::vector<Font> fonts_drawn_with(const Appearance& appearance);

// The two bitmaps of a canvas: the one shown, and the one the next paint draws on, so that a
// failing paint leaves the picture shown as it was. The bitmap drawn on is kept for the paint
// after while the size stays the same, and every picture still comes out as on a new bitmap.
// The measurer and the shaped texts the paints' surfaces use must outlive this.
class CanvasBitmaps {
  public:
    // A paint on the bitmap not shown: its device context and the surface over it.
    class Paint {
      public:
        Paint(wxBitmap& bitmap, TextMeasurer* measurer, const ShapedTexts* shaped);
        wxMemoryDC& dc() { return dc_; }
        WxDcSurface& surface() { return surface_; }

      private:
        wxMemoryDC dc_;
        WxDcSurface surface_;
    };

    CanvasBitmaps(TextMeasurer* measurer, const ShapedTexts* shaped);

    // Starts a paint of the size, at least 1 by 1, on the bitmap not shown. The paint ends
    // when the object goes.
    std::unique_ptr<Paint> begin_paint(const wxSize& size);
    // The bitmap painted on last is shown from now on; the one shown until now is drawn on
    // next.
    void show_painted();
    // The bitmap shown; none before the first paint.
    const wxBitmap& shown() const { return shown_; }

    // Readies the bitmap the next paint draws on for the size before a picture is asked for:
    // the system gives its pages now, and what the toolkit and the text painter do once for
    // the run is done by drawing on it what every picture draws, texts in the fonts given,
    // before it is cleared to hold what a new bitmap holds. Nothing when the bitmap drawn on
    // next has the size already, nor at a size of no pixels.
    void prepare(const wxSize& size, const std::vector<Font>& fonts);
    // Whether the next paint of the size draws on a bitmap made before it.
    bool ready_for(const wxSize& size) const;

  private:
    TextMeasurer* measurer_;
    const ShapedTexts* shaped_;
    wxBitmap shown_;
    wxBitmap back_;
    // Whether the bitmap drawn on next holds what a new bitmap holds, and what that is in
    // every pixel, when the surface can say.
    bool back_as_new_ = false;
    std::optional<std::uint32_t> new_bitmap_pixel_;
};

}  // namespace chronark
