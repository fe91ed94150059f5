#include "canvas/drawing/textmeasurer.h"

namespace chronark {

Size CachedTextMeasurer::text_extent(const Font& font, std::string_view text) {
    if (!font_known_ || !(font == font_)) {
        font_ = font;
        font_known_ = true;
        font_key_ = font.serialize();
        current_ = &extents_[font_key_];
    }
    const std::string key(text);
    if (const auto found = current_->find(key); found != current_->end()) {
        return found->second;
    }
    const Size extent = measurer_.text_extent(font, text);
    if (size_ >= limit_) {
        extents_.clear();
        size_ = 0;
        current_ = &extents_[font_key_];
    }
    current_->emplace(key, extent);
    ++size_;
    return extent;
}

}  // namespace chronark
