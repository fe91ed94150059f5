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
// the one the layout gives. A text with a Latin letter is of the run a Latin letter is laid
// out in; a text of digits, spaces and punctuation alone, of the run a digit is laid out in,
// when that has the Latin letter's font. What a character does in a layout is learnt once a
// font, by laying it out after a Latin letter and, for texts without one, after a digit; a
// text with any character that does not stay in its run is left to the layout. Each run is
// shaped through HarfBuzz directly when that shapes a few sample texts exactly as Pango does.
class PangoSingleRunShaper {
  public:
    // The script Pango gives a run: Latin, for a text with a Latin letter; Common, for one of
    // digits, spaces and punctuation alone.
    enum class Script : std::uint8_t { latin, common };

    // A text shaped alone: its glyphs, which the shaper reuses for the next text, and the font
    // they are drawn with.
    struct Run {
        PangoGlyphString* glyphs;
        PangoFont* font;
        Size size;
        // Where the layout puts the baseline below the text's top, in Pango units.
        int baseline;
        Script script;
    };

    // Shapes the texts of a run through HarfBuzz directly, on any one thread.
    class Direct {
      public:
        ~Direct();
        Direct(const Direct&) = delete;
        Direct& operator=(const Direct&) = delete;
        // A text the shaper that made this takes in its run, or nothing when it is refused and
        // must be shaped by Pango.
        std::optional<Run> shape(std::string_view text);
        // Another for another thread.
        std::unique_ptr<Direct> another() const;

      private:
        friend class PangoSingleRunShaper;
        Direct(std::unique_ptr<HarfBuzzRunShaper> shaper, PangoFont* font, int logical_y,
               int logical_height, Script script);

        std::unique_ptr<HarfBuzzRunShaper> shaper_;
        PangoGlyphString* glyphs_;
        // Referenced.
        PangoFont* font_;
        // The top and height of the logical rectangle every glyph of the run has, in Pango
        // units.
        int logical_y_;
        int logical_height_;
        Script script_;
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
    // Whether the texts of the font in the run of the script are shaped through HarfBuzz
    // directly.
    bool shapes_directly(Script script = Script::latin);
    // The script of the run the shaper shapes the text in, or nothing when it leaves the text
    // to the layout.
    std::optional<Script> takes(std::string_view text);
    // The run a text is taken in, or that it is not taken, or unknown.
    enum class Taking : std::uint8_t { latin, common, no, unknown };
    // Whether it takes the text by what it learnt so far, learning nothing, so that other
    // threads may ask while this one does not learn; unknown when a character of the text is
    // not learnt yet in its run, or the run, or the font.
    Taking takes_as_learnt(std::string_view text) const;
    // A direct shaping of the texts it takes in the Latin run for another thread, or null when
    // they are not shaped directly. It holds while the shaper does not learn anew.
    std::unique_ptr<Direct> direct_shaping();

  private:
    // Characters up to the combining marks; past them a text is left to the layout.
    static constexpr std::uint32_t kCharsKnown = 0x300;
    enum class Char : std::uint8_t { unknown, in_run, latin_in_run, not_in_run };

    // What is learnt of the run of one script.
    struct KnownRun {
        // The analysis of the run, the font referenced; none when such a run cannot be shaped
        // alone.
        std::optional<PangoAnalysis> analysis;
        bool learnt = false;
        // What each character does when laid out in the run.
        std::array<Char, kCharsKnown> chars{};
        // Set when the run's texts are shaped directly.
        std::unique_ptr<Direct> direct;
    };

    KnownRun& run(Script script) { return runs_[static_cast<std::size_t>(script)]; }
    const KnownRun& run(Script script) const { return runs_[static_cast<std::size_t>(script)]; }
    // Learns the run of the script; false when its texts are left to the layout.
    bool learn_run(Script script);
    Char learn(Script script, std::uint32_t character);
    // Learns every character of a short text at once when the text stays in the run of the
    // script, as each of them then stays in it alone; false, learning nothing, when it does
    // not.
    bool learn_whole(Script script, std::string_view text);
    // The run of the text by what the function knows of each character in each run, learnt
    // or not.
    template <typename Known>
    static Taking taking(std::string_view text, Known known);
    // The analysis of the layout's only run, or null when it has another shape.
    const PangoAnalysis* only_run() const;
    PangoShapeFlags shape_flags() const;
    // Sets up the direct shaping of the run when it gives what Pango gives for the samples.
    void learn_direct_shaping(Script script);
    // Shapes a text of the run.
    Run shape_in_run(Script script, std::string_view text);

    PangoLayout* layout_;
    PangoGlyphString* glyphs_;
    PangoFontDescription* font_ = nullptr;
    std::array<KnownRun, 2> runs_;
};

// Whether the toolkit gives Pango the text as it is: valid UTF-8, not empty, without a nul
// character.
bool taken_as_the_toolkit_takes_it(std::string_view text);

}  // namespace chronark
