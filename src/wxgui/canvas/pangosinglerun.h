#pragma once

#include "canvas/drawing/surface.h"
#include "wxgui/canvas/harfbuzzrunshaper.h"

#include <pango/pango.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace chronark {

// Sizes a text that a Pango layout would take as one left-to-right run of one font by
// shaping it alone, without the itemizing and line breaking of a full layout: the size is
// the one the layout gives. What a character does in a layout is learnt once a font, by
// laying it out after a Latin letter; a text with any character that does not stay in that
// one run, or with no Latin letter, is left to the layout. The run is shaped through
// HarfBuzz directly when that shapes a few sample texts exactly as Pango does.
class PangoSingleRunShaper {
  public:
    // A text shaped alone: its glyphs, which the shaper reuses for the next text, and the font
    // they are drawn with.
    struct Run {
        PangoGlyphString* glyphs;
        PangoFont* font;
        Size size;
        // Where the layout puts the baseline below the text's top, in Pango units.
        int baseline;
    };

    // Shapes the texts of a run through HarfBuzz directly, on any one thread.
    class Direct {
      public:
        ~Direct();
        Direct(const Direct&) = delete;
        Direct& operator=(const Direct&) = delete;
        // A text the shaper that made this takes, or nothing when it is refused and must be
        // shaped by Pango.
        std::optional<Run> shape(std::string_view text);
        // Another for another thread.
        std::unique_ptr<Direct> another() const;

      private:
        friend class PangoSingleRunShaper;
        Direct(std::unique_ptr<HarfBuzzRunShaper> shaper, PangoFont* font, int logical_y,
               int logical_height);

        std::unique_ptr<HarfBuzzRunShaper> shaper_;
        PangoGlyphString* glyphs_;
        // Referenced.
        PangoFont* font_;
        // The top and height of the logical rectangle every glyph of the run has, in Pango
        // units.
        int logical_y_;
        int logical_height_;
    };

    // The layout, with its context, must outlive the shaper; the shaper sets its font and
    // text.
    explicit PangoSingleRunShaper(PangoLayout* layout);
    ~PangoSingleRunShaper();
    PangoSingleRunShaper(const PangoSingleRunShaper&) = delete;
    PangoSingleRunShaper& operator=(const PangoSingleRunShaper&) = delete;

    // Gives the layout the font, forgetting what was learnt when it is another one; answers
    // whether it was.
    bool set_font(const PangoFontDescription* font);
    // To be called when the layout's context changed: what was learnt is forgotten.
    void forget();
    // The layout's pixel size of valid UTF-8 text, or nothing when the layout must size it.
    std::optional<Size> measure(std::string_view text);
    // The text shaped as the layout shapes it, or nothing when the layout must take it.
    std::optional<Run> shape(std::string_view text);
    // Whether the texts of the font are shaped through HarfBuzz directly.
    bool shapes_directly();
    // Whether the text is one the shaper shapes rather than leaving it to the layout.
    bool takes(std::string_view text);
    enum class Taking : std::uint8_t { yes, no, unknown };
    // Whether it takes the text by what it learnt so far, learning nothing, so that other
    // threads may ask while this one does not learn; unknown when a character of the text is
    // not learnt yet, or the font.
    Taking takes_as_learnt(std::string_view text) const;
    // A direct shaping of the texts it takes for another thread, or null when they are not
    // shaped directly. It holds while the shaper does not learn anew.
    std::unique_ptr<Direct> direct_shaping();

  private:
    // Characters up to the combining marks; past them a text is left to the layout.
    static constexpr std::uint32_t kCharsKnown = 0x300;
    enum class Char : std::uint8_t { unknown, in_run, latin_in_run, not_in_run };

    bool learn_run();
    Char learn(std::uint32_t character);
    // Whether the text stays in the run, with a Latin letter.
    bool in_run(std::string_view text);
    // Whether the text stays in the run, with a Latin letter, by what the function knows of
    // each character.
    template <typename Known>
    static Taking taking(std::string_view text, Known known);
    // The analysis of the layout's only run, or null when it has another shape.
    const PangoAnalysis* only_run() const;
    PangoShapeFlags shape_flags() const;
    // Sets up the direct shaping when it gives what Pango gives for the samples.
    void learn_direct_shaping();
    // Shapes a text of the run.
    Run shape_in_run(std::string_view text);

    PangoLayout* layout_;
    PangoGlyphString* glyphs_;
    PangoFontDescription* font_ = nullptr;
    // The analysis of a run of a Latin letter, the font referenced; none when not learnt or
    // when such a run cannot be shaped alone.
    std::optional<PangoAnalysis> run_;
    bool run_learnt_ = false;
    std::array<Char, kCharsKnown> chars_{};
    // Set when the run's texts are shaped directly.
    std::unique_ptr<Direct> direct_;
};

}  // namespace chronark
