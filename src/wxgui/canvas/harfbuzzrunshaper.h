#pragma once

#include <hb.h>
#include <pango/pango.h>

#include <array>
#include <memory>
#include <string_view>

namespace chronark {

// Shapes texts of one Pango run, left to right in one font, straight through HarfBuzz with
// the font, features and buffer settings Pango shapes that run with, and places the glyphs
// as Pango places them, without the per-text costs of Pango's shaping. A text that holds a
// glyph Pango would make itself (a missing character, an invisible one) is refused, and so
// is every text of a font with colour glyphs or drawn transformed. One shaper serves one
// thread; the shapers of a run share its font, which HarfBuzz lets threads shape with at once.
class HarfBuzzRunShaper {
  public:
    // Null when the run's texts are not shaped here. The context is the run's.
    static std::unique_ptr<HarfBuzzRunShaper> for_run(PangoContext* context,
                                                      const PangoAnalysis& run,
                                                      PangoShapeFlags flags);
    ~HarfBuzzRunShaper();
    // A shaper of the same run for another thread.
    std::unique_ptr<HarfBuzzRunShaper> another() const;
    HarfBuzzRunShaper(const HarfBuzzRunShaper&) = delete;
    HarfBuzzRunShaper& operator=(const HarfBuzzRunShaper&) = delete;

    // Puts the glyphs of valid UTF-8 text of the run into the string, as pango_shape_with_flags
    // gives them, and their advances summed up into the width; false when the text is refused,
    // the string then holding anything.
    bool shape(std::string_view text, PangoGlyphString* glyphs, int& width);

  private:
    HarfBuzzRunShaper(PangoFont* font, const PangoAnalysis& run, bool round);
    HarfBuzzRunShaper(const HarfBuzzRunShaper& other, PangoFont* font);

    // Referenced: it owns the HarfBuzz font.
    PangoFont* font_;
    hb_font_t* hb_font_;
    hb_buffer_t* buffer_;
    hb_segment_properties_t properties_{};
    std::array<hb_feature_t, 32> features_{};
    unsigned feature_count_ = 0;
    bool round_;
};

}  // namespace chronark
