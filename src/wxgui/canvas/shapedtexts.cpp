/*
 * Stores shaped texts per font as flat runs of records and looks them up again by text. A part is
 * filled through its own add() and then moved into the list, which takes it only for a font that
 * set_sample() has already entered. A lookup goes from the font to its parts in the order they
 * were added, and from a part's table to a position in its records. The text, record and part
 * totals span all fonts, so one font's part can push out the texts of every other.
 */
#include "wxgui/canvas/shapedtexts.h"

#include <algorithm>
#include <atomic>

namespace chronark {
namespace {

// Generations are unique in the process, so that no two lists ever share one.
std::uint64_t next_generation() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// The records of a text besides its glyphs.
constexpr std::size_t kRecordsEach = 2;
// Longer texts are shaped when they are drawn.
constexpr std::size_t kLongestKept = 4096;
// Parts kept at most: each is looked in for a text.
constexpr std::size_t kMostParts = 64;

}  // namespace

bool same_shaping(const ShapedTexts::Shaped& a, const ShapedTexts::Shaped& b) {
    return a.size == b.size && a.baseline == b.baseline &&
           std::equal(
               a.glyphs.begin(), a.glyphs.end(), b.glyphs.begin(), b.glyphs.end(),
               [](const auto& x, const auto& y) { return x.id == y.id && x.width == y.width; });
}

// The flags are checked in a pass of their own, so a refusal at a late glyph leaves the list
// untouched.
bool append_glyphs(const PangoGlyphString* glyphs, std::vector<ShapedTexts::Glyph>& list) {
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        const PangoGlyphInfo& glyph = glyphs->glyphs[i];
        if (glyph.geometry.x_offset != 0 || glyph.geometry.y_offset != 0 ||
            glyph.attr.is_color != 0 || glyph.attr.is_cluster_start == 0) {
            return false;
        }
    }
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        list.push_back({glyphs->glyphs[i].glyph, glyphs->glyphs[i].geometry.width});
    }
    return true;
}

void ShapedTexts::Part::add(std::string_view text, const Shaped& shaped) {
    if (text.size() > kLongestKept) {
        return;
    }
    const auto [place, added] = entries_.insert(text);
    if (!added) {
        return;
    }
    // The entry's width holds an index, not a measure. A first text of 5 glyphs takes records 0 to
    // 6, two of its own and then the glyphs, so the next text's entry holds 7.
    entries_.set(place, {static_cast<std::int64_t>(glyphs_.size()), 0});
    glyphs_.push_back({static_cast<std::uint32_t>(shaped.size.width),
                       static_cast<std::int32_t>(shaped.size.height)});
    glyphs_.push_back({static_cast<std::uint32_t>(shaped.glyphs.size()), shaped.baseline});
    glyphs_.insert(glyphs_.end(), shaped.glyphs.begin(), shaped.glyphs.end());
}

std::optional<ShapedTexts::Shaped> ShapedTexts::Part::find(std::string_view text,
                                                           std::uint32_t hash) const {
    const auto place = entries_.find_place(text, hash);
    if (!place) {
        return std::nullopt;
    }
    const auto first = static_cast<std::size_t>(entries_.get(*place).width);
    const Glyph& size = glyphs_[first];
    const Glyph& count_and_baseline = glyphs_[first + 1];
    // The span points into glyphs_, so a later add() to this part, which may reallocate it, or the
    // part's destruction leaves it dangling.
    return Shaped{
        std::span<const Glyph>(glyphs_).subspan(first + kRecordsEach, count_and_baseline.id),
        {static_cast<std::int32_t>(size.id), size.width},
        count_and_baseline.width};
}

std::optional<ShapedTexts::Shaped> ShapedTexts::OfFont::find(std::string_view text) const {
    // Hashed once for all the parts.
    const std::uint32_t hash = TextSizeTable::hash_of(text);
    for (const Part& part : parts_) {
        // A text kept in several parts is answered from the one added first.
        if (auto found = part.find(text, hash)) {
            return found;
        }
    }
    return std::nullopt;
}

ShapedTexts::ShapedTexts(std::size_t most_texts, std::size_t most_records)
    : most_texts_(most_texts), most_records_(most_records), generation_(next_generation()) {}

ShapedTexts::~ShapedTexts() {
    for (const auto& font : fonts_) {
        pango_font_description_free(font->font_);
    }
}

ShapedTexts::OfFont* ShapedTexts::find_font(const PangoFontDescription* font) const {
    for (const auto& known : fonts_) {
        if (pango_font_description_equal(known->font_, font)) {
            return known.get();
        }
    }
    return nullptr;
}

const ShapedTexts::OfFont* ShapedTexts::of_font(const PangoFontDescription* font) const {
    return find_font(font);
}

void ShapedTexts::forget_texts() {
    // The fonts and their samples stay.
    for (const auto& font : fonts_) {
        font->parts_.clear();
    }
    texts_ = 0;
    records_ = 0;
    parts_ = 0;
    generation_ = next_generation();
}

void ShapedTexts::set_sample(const PangoFontDescription* font, const Shaped& sample) {
    OfFont* known = find_font(font);
    if (known != nullptr && same_shaping(known->sample_, sample)) {
        return;
    }
    generation_ = next_generation();
    if (known == nullptr) {
        fonts_.push_back(std::make_unique<OfFont>());
        known = fonts_.back().get();
        known->font_ = pango_font_description_copy(font);
    }
    // The totals must be reduced before the parts are cleared, since the counts come from the
    // parts themselves.
    for (const Part& part : known->parts_) {
        texts_ -= part.size();
        records_ -= part.records();
    }
    parts_ -= known->parts_.size();
    known->parts_.clear();
    known->sample_glyphs_.assign(sample.glyphs.begin(), sample.glyphs.end());
    // The sample's span must refer to the font's own copy of the glyphs, as the caller's may not
    // last.
    known->sample_ = {known->sample_glyphs_, sample.size, sample.baseline};
}

void ShapedTexts::add(const PangoFontDescription* font, Part part) {
    OfFont* known = find_font(font);
    // A part over a limit by itself is turned away here, before it could empty the list in vain;
    // any other fits once the list is empty.
    if (known == nullptr || part.size() == 0 || part.size() > most_texts_ ||
        part.records() > most_records_) {
        return;
    }
    if (texts_ + part.size() > most_texts_ || records_ + part.records() > most_records_ ||
        parts_ + 1 > kMostParts) {
        // With a limit of 20000 texts, 19990 kept and 20 coming, all are dropped and the total
        // restarts at 20. The pointer known stays valid, because the fonts themselves are not
        // removed.
        forget_texts();
    }
    texts_ += part.size();
    records_ += part.records();
    ++parts_;
    known->parts_.push_back(std::move(part));
}

}  // namespace chronark
