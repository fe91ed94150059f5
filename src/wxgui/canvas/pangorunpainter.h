#pragma once

#include "canvas/drawing/surface.h"
#include "wxgui/canvas/pangosinglerun.h"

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

    PangoRunPainter();
    ~PangoRunPainter();
    PangoRunPainter(const PangoRunPainter&) = delete;
    PangoRunPainter& operator=(const PangoRunPainter&) = delete;

    // Draws valid UTF-8 text with its top left at (x, y) and gives its size; nothing, and
    // draws nothing, when the text is left to the toolkit.
    std::optional<Size> draw(cairo_t* cairo, const PangoFontDescription* font,
                             std::string_view text, int x, int y, Colour colour);

  private:
    // Whether the cairo context would give a Pango context what it gave the last time.
    bool same_state(cairo_t* cairo);

    PangoContext* context_;
    PangoLayout* layout_;
    PangoSingleRunShaper shaper_;
    bool known_ = false;
    cairo_matrix_t matrix_{};
    cairo_font_options_t* surface_options_;
    cairo_font_options_t* options_;
    cairo_font_options_t* scratch_;
};

}  // namespace chronark
