#pragma once

#include "canvas/drawing/surface.h"
#include "general/font.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace chronark {

// Measures texts in a font: the toolkit's measurement in the program, fixed metrics in
// tests.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual Size text_extent(const Font& font, std::string_view text) = 0;
};

// Remembers what another measurer answered, by font and text, so that a paint measures each
// label once however often it is laid out. Forgets everything when it grows past its limit.
class CachedTextMeasurer : public TextMeasurer {
  public:
    explicit CachedTextMeasurer(TextMeasurer& measurer, std::size_t limit = 400000)
        : measurer_(measurer), limit_(limit) {}

    Size text_extent(const Font& font, std::string_view text) override;

  private:
    TextMeasurer& measurer_;
    std::size_t limit_;
    std::string font_key_;
    Font font_;
    bool font_known_ = false;
    std::unordered_map<std::string, std::unordered_map<std::string, Size>> extents_;
    std::unordered_map<std::string, Size>* current_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace chronark
