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

}  // namespace

bool same_shaping(const ShapedTexts::Shaped& a, const ShapedTexts::Shaped& b) {
    return a.size == b.size && a.baseline == b.baseline &&
           std::equal(
               a.glyphs.begin(), a.glyphs.end(), b.glyphs.begin(), b.glyphs.end(),
               [](const auto& x, const auto& y) { return x.id == y.id && x.width == y.width; });
}

bool append_glyphs(const PangoGlyphString* glyphs, std::vector<ShapedTexts::Glyph>& list) {
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        const PangoGlyphGeometry& geometry = glyphs->glyphs[i].geometry;
        if (geometry.x_offset != 0 || geometry.y_offset != 0 ||
            glyphs->glyphs[i].attr.is_color != 0 || glyphs->glyphs[i].attr.is_cluster_start == 0) {
            return false;
        }
    }
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
        list.push_back({glyphs->glyphs[i].glyph, glyphs->glyphs[i].geometry.width});
    }
    return true;
}

ShapedTexts::Shaped ShapedTexts::OfFont::shaped(const Entry& entry) const {
    return {std::span<const Glyph>(glyphs_).subspan(entry.first, entry.count), entry.size,
            entry.baseline};
}

std::optional<ShapedTexts::Shaped> ShapedTexts::OfFont::find(std::string_view text) const {
    // Looking up by a view would need a transparent hash; a label is short.
    const auto found = entries_.find(std::string(text));
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return shaped(found->second);
}

ShapedTexts::ShapedTexts(std::size_t most_texts, std::size_t most_glyphs)
    : most_texts_(most_texts), most_glyphs_(most_glyphs), generation_(next_generation()) {}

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
    texts_ -= known->entries_.size();
    glyphs_ -= known->glyphs_.size();
    known->entries_.clear();
    known->glyphs_.clear();
    known->sample_glyphs_.assign(sample.glyphs.begin(), sample.glyphs.end());
    known->sample_ = {known->sample_glyphs_, sample.size, sample.baseline};
}

void ShapedTexts::add(const PangoFontDescription* font, std::span<const Added> texts) {
    OfFont* known = find_font(font);
    if (known == nullptr || texts.empty()) {
        return;
    }
    std::size_t glyph_count = 0;
    for (const Added& added : texts) {
        glyph_count += added.shaped.glyphs.size();
    }
    if (texts_ + texts.size() > most_texts_ || glyphs_ + glyph_count > most_glyphs_) {
        // Keeps the fonts and their samples.
        for (const auto& each : fonts_) {
            each->entries_.clear();
            each->glyphs_.clear();
        }
        texts_ = 0;
        glyphs_ = 0;
        generation_ = next_generation();
    }
    known->entries_.reserve(known->entries_.size() + std::min(texts.size(), most_texts_));
    known->glyphs_.reserve(known->glyphs_.size() + std::min(glyph_count, most_glyphs_));
    for (const Added& added : texts) {
        const auto& glyphs = added.shaped.glyphs;
        if (texts_ + 1 > most_texts_ || glyphs_ + glyphs.size() > most_glyphs_) {
            return;
        }
        const auto [entry, is_new] = known->entries_.try_emplace(std::string(added.text));
        if (!is_new) {
            continue;
        }
        entry->second = {static_cast<std::uint32_t>(known->glyphs_.size()),
                         static_cast<std::uint32_t>(glyphs.size()), added.shaped.size,
                         added.shaped.baseline};
        known->glyphs_.insert(known->glyphs_.end(), glyphs.begin(), glyphs.end());
        ++texts_;
        glyphs_ += glyphs.size();
    }
}

}  // namespace chronark
