#include "wxgui/canvas/pangorunpainter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <utility>

namespace chronark {
namespace {

// Fonts whose learning is kept: a paint draws with the event font and those of the scale,
// some of them in bold or italic.
constexpr std::size_t kFontsKept = 8;

}  // namespace

PangoRunPainter::KnownFont::KnownFont(PangoContext* context, const PangoFontDescription* font)
    : description(pango_font_description_copy(font), pango_font_description_free),
      layout(pango_layout_new(context), g_object_unref),
      shaper(layout.get()) {
    shaper.set_font(font);
}

PangoRunPainter::PangoRunPainter()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())),
      surface_options_(cairo_font_options_create()),
      options_(cairo_font_options_create()),
      scratch_(cairo_font_options_create()),
      glyphs_(pango_glyph_string_new()) {}

PangoRunPainter::~PangoRunPainter() {
    fonts_.clear();
    g_object_unref(context_);
    cairo_font_options_destroy(surface_options_);
    cairo_font_options_destroy(options_);
    cairo_font_options_destroy(scratch_);
    pango_glyph_string_free(glyphs_);
}

PangoRunPainter& PangoRunPainter::of_this_thread() {
    thread_local PangoRunPainter painter;
    return painter;
}

bool PangoRunPainter::same_state(cairo_t* cairo, bool remember) {
    // The toolkit makes a context for each text from the cairo context's font options, its
    // surface's and its transformation but for the offset: they choose the fonts and how
    // the glyphs are placed.
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    bool same = known_ && matrix.xx == matrix_.xx && matrix.xy == matrix_.xy &&
                matrix.yx == matrix_.yx && matrix.yy == matrix_.yy;
    cairo_surface_get_font_options(cairo_get_target(cairo), scratch_);
    same = same && cairo_font_options_equal(scratch_, surface_options_);
    if (remember) {
        std::swap(scratch_, surface_options_);
    }
    cairo_get_font_options(cairo, scratch_);
    same = same && cairo_font_options_equal(scratch_, options_);
    if (remember) {
        std::swap(scratch_, options_);
        matrix_ = matrix;
        known_ = true;
    }
    return same;
}

PangoRunPainter::KnownFont& PangoRunPainter::known_font(const PangoFontDescription* font) {
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [font](const auto& known) {
        return pango_font_description_equal(known->description.get(), font);
    });
    if (found != fonts_.end()) {
        std::rotate(fonts_.begin(), found, found + 1);
        return *fonts_.front();
    }
    if (fonts_.size() >= kFontsKept) {
        fonts_.pop_back();
    }
    fonts_.insert(fonts_.begin(), std::make_unique<KnownFont>(context_, font));
    return *fonts_.front();
}

const ShapedTexts::OfFont* PangoRunPainter::texts_that_hold(KnownFont& known,
                                                            const ShapedTexts& shaped) {
    if (known.checked == &shaped && known.checked_generation == shaped.generation()) {
        return known.holding;
    }
    known.checked = &shaped;
    known.checked_generation = shaped.generation();
    known.holding = nullptr;
    const ShapedTexts::OfFont* texts = shaped.of_font(known.description.get());
    const auto run = texts != nullptr ? known.shaper.shape(ShapedTexts::kSample) : std::nullopt;
    std::vector<ShapedTexts::Glyph> own;
    if (run && append_glyphs(run->glyphs, own) &&
        same_shaping({own, run->size, run->baseline}, texts->sample())) {
        known.holding = texts;
        known.run_font = run->font;
    }
    return known.holding;
}

void PangoRunPainter::draw_glyphs(cairo_t* cairo, PangoFont* font, PangoGlyphString* glyphs,
                                  int baseline, int x, int y, Colour colour,
                                  const std::optional<Clip>& clip) {
    // The layout draws its line from the baseline; drawn from the top, each glyph is moved
    // down by the baseline instead. Every value is a whole number of Pango units, so the
    // glyphs land on exactly the positions the layout gives them.
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        glyphs->glyphs[i].geometry.y_offset += baseline;
    }
    if (clip) {
        // As the toolkit clips: to the rectangle in the context's units.
        cairo_save(cairo);
        cairo_new_path(cairo);
        cairo_rectangle(cairo, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cairo);
    }
    cairo_set_source_rgba(cairo, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0,
                          colour.a / 255.0);
    cairo_move_to(cairo, x, y);
    pango_cairo_show_glyph_string(cairo, font, glyphs);
    if (clip) {
        cairo_restore(cairo);
    }
}

std::optional<Size> PangoRunPainter::draw(cairo_t* cairo, const PangoFontDescription* font,
                                          std::string_view text, int x, int y, Colour colour,
                                          const ShapedTexts* shaped,
                                          const std::optional<Clip>& clip) {
    // A layout gives a surface that takes text as well as glyphs (a document) both.
    if (cairo_surface_has_show_text_glyphs(cairo_get_target(cairo))) {
        return std::nullopt;
    }
    if (!same_state(cairo, true)) {
        // What was learnt was learnt of other fonts.
        pango_cairo_update_context(cairo, context_);
        fonts_.clear();
    }
    KnownFont& known = known_font(font);
    // A text the shaper leaves to the toolkit is not looked for among the kept glyphs, nor is
    // one without a letter: the glyphs kept are checked for texts with one.
    const auto script = known.shaper.takes(text);
    if (!script) {
        return std::nullopt;
    }
    if (shaped != nullptr && *script == PangoSingleRunShaper::Script::latin) {
        const ShapedTexts::OfFont* texts = texts_that_hold(known, *shaped);
        const auto kept = texts != nullptr ? texts->find(text) : std::nullopt;
        if (kept) {
            pango_glyph_string_set_size(glyphs_, static_cast<int>(kept->glyphs.size()));
            for (std::size_t i = 0; i < kept->glyphs.size(); ++i) {
                PangoGlyphInfo& glyph = glyphs_->glyphs[i];
                glyph.glyph = kept->glyphs[i].id;
                glyph.geometry = {kept->glyphs[i].width, 0, 0};
                glyph.attr = {};
                glyph.attr.is_cluster_start = 1;
                glyphs_->log_clusters[i] = static_cast<int>(i);
            }
            draw_glyphs(cairo, known.run_font, glyphs_, kept->baseline, x, y, colour, clip);
            return kept->size;
        }
    }
    const auto run = known.shaper.shape(text);
    if (!run) {
        return std::nullopt;
    }
    draw_glyphs(cairo, run->font, run->glyphs, run->baseline, x, y, colour, clip);
    return run->size;
}

std::optional<Size> PangoRunPainter::measure(cairo_t* cairo, const PangoFontDescription* font,
                                             std::string_view text) {
    // Measuring leaves the fonts learnt for drawing as they are.
    if (!same_state(cairo, false)) {
        return std::nullopt;
    }
    return known_font(font).shaper.measure(text);
}

}  // namespace chronark
