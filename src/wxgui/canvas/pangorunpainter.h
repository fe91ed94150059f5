#pragma once

#include "canvas/drawing/surface.h"
#include "wxgui/canvas/pangosinglerun.h"
#include "wxgui/canvas/shapedtexts.h"

#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace chronark {

// Draws a text that stays one run of one font straight from its shaped glyphs, with the
// very pixels the toolkit's text drawing gives, which lays the text out anew each time. Its
// Pango context is one of the calling thread's default font map, as the toolkit's is, kept
// up to date with the cairo context drawn on; what it learns of a font is kept for the few
// fonts drawn with last, until the context changes. One painter serves one thread.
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

    // The calling thread's painter, which keeps what it learns for the run of the thread.
    static PangoRunPainter& of_this_thread();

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
    // The size the toolkit gives valid UTF-8 text on the cairo context, as drawing it would
    // give it; nothing when the text is left to the toolkit, and when the cairo context is
    // not like the one drawn on last.
    std::optional<Size> measure(cairo_t* cairo, const PangoFontDescription* font,
                                std::string_view text);

  private:
    // What is known of one font: the shaper that learnt it, on a layout of its own, and what
    // was found of a list of shaped texts for its generation: its texts of the font, if they
    // hold, and the font the shaper learnt its Latin run with, for their glyphs.
    struct KnownFont {
        KnownFont(PangoContext* context, const PangoFontDescription* font);

        std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> description;
        std::unique_ptr<PangoLayout, void (*)(gpointer)> layout;
        PangoSingleRunShaper shaper;
        const ShapedTexts* checked = nullptr;
        std::uint64_t checked_generation = 0;
        const ShapedTexts::OfFont* holding = nullptr;
        PangoFont* run_font = nullptr;
    };

    // Whether the cairo context would give a Pango context what it gave the last time; told to,
    // remembers what it gives.
    bool same_state(cairo_t* cairo, bool remember);
    // What is known of the font, learnt anew only when it is not among the fonts kept.
    KnownFont& known_font(const PangoFontDescription* font);
    // The list's texts of the font, when its glyphs hold for this painter's font.
    static const ShapedTexts::OfFont* texts_that_hold(KnownFont& known, const ShapedTexts& shaped);
    static void draw_glyphs(cairo_t* cairo, PangoFont* font, PangoGlyphString* glyphs, int baseline,
                            int x, int y, Colour colour, const std::optional<Clip>& clip);

    PangoContext* context_;
    bool known_ = false;
    cairo_matrix_t matrix_{};
    cairo_font_options_t* surface_options_;
    cairo_font_options_t* options_;
    cairo_font_options_t* scratch_;
    // The fonts drawn with lately, the latest first: a paint switches between a few.
    std::vector<std::unique_ptr<KnownFont>> fonts_;
    PangoGlyphString* glyphs_;
};

}  // namespace chronark
