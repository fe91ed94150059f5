#include "canvas/drawing/textmeasurer.h"

#include <limits>
#include <stdexcept>

namespace chronark {
namespace {

// How many texts ahead of a search in the table its first slot is fetched.
constexpr std::size_t kFetchAhead = 8;

}  // namespace

std::vector<Size> TextMeasurer::text_extents(const Font& font,
                                             const std::vector<std::string_view>& texts) {
    std::vector<Size> extents;
    extents.reserve(texts.size());
    for (const auto& text : texts) {
        extents.push_back(text_extent(font, text));
    }
    return extents;
}

TextSizeTable& CachedTextMeasurer::extents_of(const Font& font) {
    if (!font_known_ || !(font == font_)) {
        font_ = font;
        font_known_ = true;
        current_ = &extents_[font.serialize()];
    }
    return *current_;
}

void CachedTextMeasurer::forget_all() {
    extents_.clear();
    size_ = 0;
    bytes_ = 0;
    font_known_ = false;
}

void CachedTextMeasurer::make_room(const Font& font, std::size_t count, std::size_t bytes) {
    if (size_ + count > limit_ || bytes_ + bytes > byte_limit_) {
        forget_all();
        extents_of(font);
    }
}

Size CachedTextMeasurer::text_extent(const Font& font, std::string_view text) {
    if (const auto known = extents_of(font).find(text)) {
        return *known;
    }
    const Size extent = measurer_.text_extent(font, text);
    if (text.size() <= byte_limit_) {
        make_room(font, 1, text.size());
        current_->set(current_->insert(text).first, extent);
        ++size_;
        bytes_ += text.size();
    }
    return extent;
}

std::vector<Size> CachedTextMeasurer::text_extents(const Font& font,
                                                   const std::vector<std::string_view>& texts) {
    std::size_t bytes = 0;
    for (const std::string_view text : texts) {
        bytes += text.size();
    }
    if (texts.size() > limit_ || bytes > byte_limit_) {
        return measurer_.text_extents(font, texts);
    }
    extents_of(font);
    make_room(font, texts.size(), bytes);
    // The places of the known texts now; each unknown text then gets its entry, with room
    // made for all of them at once, which the measurement fills in.
    constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> places;
    places.reserve(texts.size());
    // Each text is hashed once, and its first slot fetched a few texts ahead of the search.
    std::vector<std::uint32_t> hashes;
    hashes.reserve(texts.size());
    for (const std::string_view text : texts) {
        hashes.push_back(TextSizeTable::hash_of(text));
    }
    const auto search = [&](std::size_t i) {
        if (i + kFetchAhead < texts.size()) {
            current_->prefetch(hashes[i + kFetchAhead]);
        }
        return current_->find_place(texts[i], hashes[i]);
    };
    std::size_t unknown_count = 0;
    std::size_t unknown_bytes = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        places.push_back(search(i).value_or(kUnknown));
        if (places.back() == kUnknown) {
            ++unknown_count;
            unknown_bytes += texts[i].size();
        }
    }
    // Where the texts added stand among the texts, and their places in the table.
    std::vector<std::size_t> added_at;
    std::vector<std::size_t> unknown_places;
    if (unknown_count > 0) {
        const std::size_t slots_before = current_->slot_count();
        current_->reserve(unknown_count, unknown_bytes);
        const bool moved = current_->slot_count() != slots_before;
        const std::size_t bytes_before = current_->text_bytes();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (places[i] != kUnknown) {
                if (moved) {
                    places[i] = *search(i);
                }
                continue;
            }
            if (i + kFetchAhead < texts.size()) {
                current_->prefetch(hashes[i + kFetchAhead]);
            }
            const auto [place, added] = current_->insert(texts[i], hashes[i]);
            places[i] = place;
            if (added) {
                added_at.push_back(i);
                unknown_places.push_back(place);
            }
        }
        size_ += added_at.size();
        bytes_ += current_->text_bytes() - bytes_before;
    }
    if (!added_at.empty()) {
        // Texts all new and all different are measured as they are given, and their sizes
        // are the answer.
        const bool all_added = added_at.size() == texts.size();
        std::vector<std::string_view> unknown;
        if (!all_added) {
            unknown.reserve(added_at.size());
            for (const std::size_t i : added_at) {
                unknown.push_back(texts[i]);
            }
        }
        try {
            std::vector<Size> measured = measurer_.text_extents(font, all_added ? texts : unknown);
            if (measured.size() != added_at.size()) {
                throw std::logic_error("a text measurer gave sizes for fewer texts");
            }
            for (std::size_t i = 0; i < unknown_places.size(); ++i) {
                current_->set(unknown_places[i], measured[i]);
            }
            if (all_added) {
                return measured;
            }
        } catch (...) {
            // No entry may keep a size it was never given.
            forget_all();
            throw;
        }
    }
    std::vector<Size> extents;
    extents.reserve(texts.size());
    for (const std::size_t place : places) {
        extents.push_back(current_->get(place));
    }
    return extents;
}

}  // namespace chronark
