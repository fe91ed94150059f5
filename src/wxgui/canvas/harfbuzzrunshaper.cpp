/*
 * Shapes the texts of a Pango run with HarfBuzz directly and writes the glyphs into Pango's glyph
 * strings. for_run decides once per run whether this can be done and answers null if not; the
 * constructor then fixes direction, script, language and features. Every shape call refills the
 * shaper's one buffer, so calls on the same shaper must not overlap. After a null or a false the
 * caller has to shape the text another way.
 */
#include "wxgui/canvas/harfbuzzrunshaper.h"

#include <hb-ot.h>

#include <cstdint>

namespace chronark {
namespace {

// No matrix means the identity. The exact comparisons refuse even a slight scaling or rotation,
// while x0 and y0 are not looked at, since moving a run does not change its glyphs.
bool untransformed(PangoContext* context) {
    const PangoMatrix* matrix = pango_context_get_matrix(context);
    return matrix == nullptr ||
           (matrix->xx == 1 && matrix->xy == 0 && matrix->yx == 0 && matrix->yy == 1);
}

}  // namespace

std::unique_ptr<HarfBuzzRunShaper> HarfBuzzRunShaper::for_run(PangoContext* context,
                                                              const PangoAnalysis& run,
                                                              PangoShapeFlags flags) {
    // Level 0 is left-to-right text and south gravity is upright text. Runs with extra attributes
    // are refused because the constructor reads features from the font alone.
    if (run.font == nullptr || run.level != 0 || run.gravity != PANGO_GRAVITY_SOUTH ||
        run.extra_attrs != nullptr || !untransformed(context)) {
        return nullptr;
    }
    hb_font_t* font = pango_font_get_hb_font(run.font);
    if (font == nullptr) {
        return nullptr;
    }
    // Pango marks every glyph of such a face as a colour glyph or not, one by one.
    hb_face_t* face = hb_font_get_face(font);
    if (hb_ot_color_has_layers(face) || hb_ot_color_has_png(face) || hb_ot_color_has_svg(face)) {
        return nullptr;
    }
    return std::unique_ptr<HarfBuzzRunShaper>(
        new HarfBuzzRunShaper(run.font, run, (flags & PANGO_SHAPE_ROUND_POSITIONS) != 0));
}

HarfBuzzRunShaper::HarfBuzzRunShaper(PangoFont* font, const PangoAnalysis& run, bool round)
    : font_(font),
      hb_font_(pango_font_get_hb_font(font)),
      buffer_(hb_buffer_create()),
      round_(round) {
    g_object_ref(font_);
    // As Pango sets up the buffer of a left-to-right run.
    properties_.direction = HB_DIRECTION_LTR;
    properties_.script = static_cast<hb_script_t>(
        g_unicode_script_to_iso15924(static_cast<GUnicodeScript>(run.script)));
    properties_.language = hb_language_from_string(pango_language_to_string(run.language), -1);
    pango_font_get_features(font_, features_.data(), features_.size(), &feature_count_);
}

// Shares the HarfBuzz font and copies the settings, but makes a buffer of its own, the part that
// shape changes. The added reference keeps the borrowed HarfBuzz font alive after the first shaper
// is gone.
HarfBuzzRunShaper::HarfBuzzRunShaper(const HarfBuzzRunShaper& other, PangoFont* font)
    : font_(font),
      hb_font_(other.hb_font_),
      buffer_(hb_buffer_create()),
      properties_(other.properties_),
      features_(other.features_),
      feature_count_(other.feature_count_),
      round_(other.round_) {
    g_object_ref(font_);
}

std::unique_ptr<HarfBuzzRunShaper> HarfBuzzRunShaper::another() const {
    return std::unique_ptr<HarfBuzzRunShaper>(new HarfBuzzRunShaper(*this, font_));
}

HarfBuzzRunShaper::~HarfBuzzRunShaper() {
    hb_buffer_destroy(buffer_);
    g_object_unref(font_);
}

bool HarfBuzzRunShaper::shape(std::string_view text, PangoGlyphString* glyphs, int& width) {
    const int length = static_cast<int>(text.size());
    hb_buffer_clear_contents(buffer_);
    hb_buffer_set_segment_properties(buffer_, &properties_);
    hb_buffer_set_cluster_level(buffer_, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_flags(buffer_,
                        static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    hb_buffer_set_invisible_glyph(buffer_, PANGO_GLYPH_EMPTY);
    hb_buffer_add_utf8(buffer_, text.data(), length, 0, length);
    hb_shape(hb_font_, buffer_, features_.data(), feature_count_);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, nullptr);
    if (count == 0) {
        return false;
    }
    pango_glyph_string_set_size(glyphs, static_cast<int>(count));
    // Rounds to whole units of 1024 if asked to, each value by itself: two advances of 1500 become
    // 1024 each and sum up to 2048, while their exact sum of 3000 would round to 3072.
    const auto place = [this](hb_position_t value) {
        return round_ ? PANGO_UNITS_ROUND(value) : value;
    };
    width = 0;
    std::uint32_t last_cluster = 0;
    for (unsigned i = 0; i < count; ++i) {
        const hb_codepoint_t id = infos[i].codepoint;
        // What Pango draws itself, and what it turns around.
        if (id == 0 || (id & PANGO_GLYPH_UNKNOWN_FLAG) != 0 || id == PANGO_GLYPH_EMPTY ||
            positions[i].x_advance < 0) {
            return false;
        }
        PangoGlyphInfo& glyph = glyphs->glyphs[i];
        glyph.glyph = id;
        glyph.geometry.width = place(positions[i].x_advance);
        glyph.geometry.x_offset = place(positions[i].x_offset);
        // HarfBuzz counts y upwards and Pango downwards, hence the changed sign.
        glyph.geometry.y_offset = place(-positions[i].y_offset);
        // Clusters are byte offsets into the text, as log_clusters holds them. If a two-byte
        // letter gives two glyphs and one more letter follows, the clusters 0, 0, 2 give the start
        // flags 1, 0, 1.
        glyph.attr.is_cluster_start = i == 0 || infos[i].cluster != last_cluster ? 1 : 0;
        glyph.attr.is_color = 0;
        glyphs->log_clusters[i] = static_cast<int>(infos[i].cluster);
        last_cluster = infos[i].cluster;
        width += glyph.geometry.width;
    }
    return true;
}

}  // namespace chronark
