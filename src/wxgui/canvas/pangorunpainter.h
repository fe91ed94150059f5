#pragma once

#include "canvas/drawing/surface.h"
#include "wxgui/canvas/pangosinglerun.h"
#include "wxgui/canvas/shapedtexts.h"

#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace chronark {

// Draws a text that stays one run of one font straight from its shaped glyphs, with the
// very pixels the toolkit's text drawing gives, which lays the text out anew each time. Its
// Pango context is one of the calling thread's default font map, as the toolkit's is, kept
// up to date with the cairo context drawn on; one painter serves one thread.
class PangoRunPainter {
  public:
    struct Colour {
        std::uint8_t r;
        std::uint8_t g;
        std::uint8_t b;
        std::uint8_t a;
    };

    // A rectangle the drawing is cut to, in the cairo context's units.
    struct Clip {
        int x;
        int y;
        int width;
        int height;
    };

    PangoRunPainter();
    ~PangoRunPainter();
    PangoRunPainter(const PangoRunPainter&) = delete;
    PangoRunPainter& operator=(const PangoRunPainter&) = delete;

    // Draws valid UTF-8 text with its top left at (x, y) and gives its size; nothing, and
    // draws nothing, when the text is left to the toolkit. The glyphs of texts shaped before
    // are taken from the list when given, where they hold for the font drawn with. A clip
    // given cuts the drawing, and the cairo context is left clipped as it was.
    std::optional<Size> draw(cairo_t* cairo, const PangoFontDescription* font,
                             std::string_view text, int x, int y, Colour colour,
                             const ShapedTexts* shaped = nullptr,
                             const std::optional<Clip>& clip = std::nullopt);

  private:
    // Whether the cairo context would give a Pango context what it gave the last time.
    bool same_state(cairo_t* cairo);
    // The list's texts of the font set, when its glyphs hold for this painter's font.
    const ShapedTexts::OfFont* texts_that_hold(const ShapedTexts& shaped,
                                               const PangoFontDescription* font);
    static void draw_glyphs(cairo_t* cairo, PangoFont* font, PangoGlyphString* glyphs, int baseline,
                            int x, int y, Colour colour, const std::optional<Clip>& clip);

    PangoContext* context_;
    PangoLayout* layout_;
    PangoSingleRunShaper shaper_;
    bool known_ = false;
    cairo_matrix_t matrix_{};
    cairo_font_options_t* surface_options_;
    cairo_font_options_t* options_;
    cairo_font_options_t* scratch_;
    // What was found of a list of shaped texts: for its generation, its texts of the font
    // set, if they hold.
    const ShapedTexts* checked_ = nullptr;
    std::uint64_t checked_generation_ = 0;
    const ShapedTexts::OfFont* holding_ = nullptr;
    // The font the shaper learnt its run with, for the glyphs of the list.
    PangoFont* run_font_ = nullptr;
    PangoGlyphString* glyphs_;
};

}  // namespace chronark
