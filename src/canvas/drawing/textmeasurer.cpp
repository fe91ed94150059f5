#include "canvas/drawing/textmeasurer.h"

#include <algorithm>
#include <unordered_set>

namespace chronark {

std::vector<Size> TextMeasurer::text_extents(const Font& font,
                                             const std::vector<std::string>& texts) {
    std::vector<Size> extents;
    extents.reserve(texts.size());
    for (const auto& text : texts) {
        extents.push_back(text_extent(font, text));
    }
    return extents;
}

void TextMeasurer::measure_ahead(const Font&, const std::vector<std::string>&) {}

CachedTextMeasurer::Extents& CachedTextMeasurer::extents_of(const Font& font) {
    if (!font_known_ || !(font == font_)) {
        font_ = font;
        font_known_ = true;
        current_ = &extents_[font.serialize()];
    }
    return *current_;
}

void CachedTextMeasurer::make_room(const Font& font, std::size_t count) {
    if (size_ + count > limit_) {
        extents_.clear();
        size_ = 0;
        font_known_ = false;
        extents_of(font);
    }
}

Size CachedTextMeasurer::text_extent(const Font& font, std::string_view text) {
    Extents& extents = extents_of(font);
    std::string key(text);
    if (const auto found = extents.find(key); found != extents.end()) {
        return found->second;
    }
    const Size extent = measurer_.text_extent(font, text);
    make_room(font, 1);
    current_->emplace(std::move(key), extent);
    ++size_;
    return extent;
}

void CachedTextMeasurer::measure_ahead(const Font& font, const std::vector<std::string>& texts) {
    const Extents& extents = extents_of(font);
    std::vector<std::string> unknown;
    std::unordered_set<std::string_view> seen;
    for (const auto& text : texts) {
        if (!extents.contains(text) && seen.insert(text).second) {
            unknown.push_back(text);
        }
    }
    if (unknown.empty() || unknown.size() > limit_) {
        return;
    }
    const std::vector<Size> measured = measurer_.text_extents(font, unknown);
    make_room(font, unknown.size());
    for (std::size_t i = 0; i < unknown.size() && i < measured.size(); ++i) {
        current_->emplace(std::move(unknown[i]), measured[i]);
    }
    size_ += std::min(unknown.size(), measured.size());
}

}  // namespace chronark
