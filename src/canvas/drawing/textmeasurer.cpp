#include "canvas/drawing/textmeasurer.h"

#include <stdexcept>

namespace chronark {

std::vector<Size> TextMeasurer::text_extents(const Font& font,
                                             const std::vector<std::string_view>& texts) {
    std::vector<Size> extents;
    extents.reserve(texts.size());
    for (const auto& text : texts) {
        extents.push_back(text_extent(font, text));
    }
    return extents;
}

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

std::vector<Size> CachedTextMeasurer::text_extents(const Font& font,
                                                   const std::vector<std::string_view>& texts) {
    if (texts.size() > limit_) {
        return measurer_.text_extents(font, texts);
    }
    extents_of(font);
    make_room(font, texts.size());
    // Each unknown text gets its entry now, which the measurement then fills in.
    std::vector<Size*> entries;
    entries.reserve(texts.size());
    std::vector<std::string_view> unknown;
    std::vector<Size*> unknown_entries;
    for (const std::string_view text : texts) {
        const auto [entry, added] = current_->try_emplace(std::string(text));
        entries.push_back(&entry->second);
        if (added) {
            unknown.push_back(entry->first);
            unknown_entries.push_back(&entry->second);
        }
    }
    size_ += unknown.size();
    if (!unknown.empty()) {
        try {
            const std::vector<Size> measured = measurer_.text_extents(font, unknown);
            if (measured.size() != unknown.size()) {
                throw std::logic_error("a text measurer gave sizes for fewer texts");
            }
            for (std::size_t i = 0; i < unknown_entries.size(); ++i) {
                *unknown_entries[i] = measured[i];
            }
        } catch (...) {
            // No entry may keep a size it was never given.
            extents_.clear();
            size_ = 0;
            font_known_ = false;
            throw;
        }
    }
    std::vector<Size> extents;
    extents.reserve(entries.size());
    for (const Size* entry : entries) {
        extents.push_back(*entry);
    }
    return extents;
}

}  // namespace chronark
