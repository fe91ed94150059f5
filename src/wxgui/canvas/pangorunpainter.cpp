#include "wxgui/canvas/pangorunpainter.h"

#include <pango/pangocairo.h>

#include <utility>

namespace chronark {

PangoRunPainter::PangoRunPainter()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())),
      layout_(pango_layout_new(context_)),
      shaper_(layout_),
      surface_options_(cairo_font_options_create()),
      options_(cairo_font_options_create()),
      scratch_(cairo_font_options_create()) {}

PangoRunPainter::~PangoRunPainter() {
    g_object_unref(layout_);
    g_object_unref(context_);
    cairo_font_options_destroy(surface_options_);
    cairo_font_options_destroy(options_);
    cairo_font_options_destroy(scratch_);
}

bool PangoRunPainter::same_state(cairo_t* cairo) {
    // The toolkit makes a context for each text from the cairo context's font options, its
    // surface's and its transformation but for the offset: they choose the fonts and how
    // the glyphs are placed.
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    bool same = known_ && matrix.xx == matrix_.xx && matrix.xy == matrix_.xy &&
                matrix.yx == matrix_.yx && matrix.yy == matrix_.yy;
    cairo_surface_get_font_options(cairo_get_target(cairo), scratch_);
    same = same && cairo_font_options_equal(scratch_, surface_options_);
    std::swap(scratch_, surface_options_);
    cairo_get_font_options(cairo, scratch_);
    same = same && cairo_font_options_equal(scratch_, options_);
    std::swap(scratch_, options_);
    matrix_ = matrix;
    known_ = true;
    return same;
}

std::optional<Size> PangoRunPainter::draw(cairo_t* cairo, const PangoFontDescription* font,
                                          std::string_view text, int x, int y, Colour colour) {
    if (!same_state(cairo)) {
        // What the shaper learnt was learnt of other fonts.
        pango_cairo_update_context(cairo, context_);
        shaper_.forget();
    }
    shaper_.set_font(font);
    const auto run = shaper_.shape(text);
    if (!run) {
        return std::nullopt;
    }
    // The layout draws its line from the baseline; drawn from the top, each glyph is moved
    // down by the baseline instead. Every value is a whole number of Pango units, so the
    // glyphs land on exactly the positions the layout gives them.
    PangoGlyphString* glyphs = run->glyphs;
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        glyphs->glyphs[i].geometry.y_offset += run->baseline;
    }
    cairo_set_source_rgba(cairo, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0,
                          colour.a / 255.0);
    cairo_move_to(cairo, x, y);
    pango_cairo_show_glyph_string(cairo, run->font, glyphs);
    return run->size;
}

}  // namespace chronark
