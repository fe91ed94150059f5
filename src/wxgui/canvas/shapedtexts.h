#pragma once

#include "canvas/drawing/surface.h"
#include "canvas/drawing/textmeasurertable.h"

#include <pango/pango.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace chronark {

// The glyphs of texts shaped as one run while they were measured, by font, so that drawing
// them need not shape them again. The measuring workers shape with fonts of their own: the
// glyphs hold for a drawing thread's font only when its shaping of a sample text is the one
// kept with them. Each worker keeps what it shaped in a part of its own, which is then kept
// whole. Kept only up to a limit of texts and glyphs; past it all are forgotten. The labels
// of a document too large to keep whole are shaped when they are drawn: only a few of them
// are.
class ShapedTexts {
  public:
    struct Glyph {
        std::uint32_t id;
        std::int32_t width;
    };
    // A text shaped alone: its glyphs, placed one after the other on the baseline.
    struct Shaped {
        std::span<const Glyph> glyphs;
        Size size;
        // Below the top, in Pango units.
        int baseline;
    };

    // Texts shaped in one font by one worker.
    class Part {
      public:
        // Keeps the text, unless it is kept already or longer than any label.
        void add(std::string_view text, const Shaped& shaped);
        // The text with its hash, as TextSizeTable::hash_of gives it.
        std::optional<Shaped> find(std::string_view text, std::uint32_t hash) const;
        std::size_t size() const { return entries_.size(); }
        // The records it keeps, the glyphs among them.
        std::size_t records() const { return glyphs_.size(); }

      private:
        // Each text's place in the glyphs, as the width of its entry. A text's glyphs follow
        // two records of their own: its width and height, then its number of glyphs and its
        // baseline.
        TextSizeTable entries_;
        std::vector<Glyph> glyphs_;
    };

    // The texts of one font.
    class OfFont {
      public:
        const Shaped& sample() const { return sample_; }
        std::optional<Shaped> find(std::string_view text) const;

      private:
        friend class ShapedTexts;

        PangoFontDescription* font_ = nullptr;
        std::vector<Glyph> sample_glyphs_;
        Shaped sample_{};
        std::vector<Part> parts_;
    };

    // The text the glyphs of a font are checked with.
    static constexpr std::string_view kSample = "Event 0123456789 AVTo Wa,y.";

    explicit ShapedTexts(std::size_t most_texts = 20000, std::size_t most_records = 400000);
    ~ShapedTexts();
    ShapedTexts(const ShapedTexts&) = delete;
    ShapedTexts& operator=(const ShapedTexts&) = delete;

    // The texts of the font, or null when none are kept.
    const OfFont* of_font(const PangoFontDescription* font) const;
    // Starts keeping texts of the font, shaped as the sample was; texts kept of it before stay
    // only when the sample is the same.
    void set_sample(const PangoFontDescription* font, const Shaped& sample);
    // Keeps the texts as shaped in the font, whose sample was set.
    void add(const PangoFontDescription* font, Part part);
    std::size_t most_texts() const { return most_texts_; }
    // Changes whenever texts are forgotten or a sample set; no two lists of a process ever
    // have the same.
    std::uint64_t generation() const { return generation_; }

  private:
    OfFont* find_font(const PangoFontDescription* font) const;
    void forget_texts();

    std::size_t most_texts_;
    std::size_t most_records_;
    std::size_t texts_ = 0;
    std::size_t records_ = 0;
    std::size_t parts_ = 0;
    std::vector<std::unique_ptr<OfFont>> fonts_;
    std::uint64_t generation_;
};

// Whether the two have the same glyphs, placed alike, and the same size.
bool same_shaping(const ShapedTexts::Shaped& a, const ShapedTexts::Shaped& b);

// Adds the glyphs of a shaped run to the list; false, adding nothing, when they are not all
// plain glyphs of a cluster each, on the baseline one after the other.
bool append_glyphs(const PangoGlyphString* glyphs, std::vector<ShapedTexts::Glyph>& list);

}  // namespace chronark
