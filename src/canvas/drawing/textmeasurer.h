#pragma once

#include "canvas/drawing/surface.h"
#include "canvas/drawing/textmeasurertable.h"
#include "general/font.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace chronark {

// Measures texts in a font: the toolkit's measurement in the program, fixed metrics in
// tests.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual Size text_extent(const Font& font, std::string_view text) = 0;
    // The extents of many texts at once, in their order; a measurer may measure them
    // together, and must give what `text_extent` gives for each.
    virtual std::vector<Size> text_extents(const Font& font,
                                           const std::vector<std::string_view>& texts);
};

// Remembers what another measurer answered, by font and text, so that a paint measures each
// label once however often it is laid out. Forgets everything when it would grow past its
// limit of entries or of text bytes; many texts measured at once are kept only when they fit
// within it.
class CachedTextMeasurer : public TextMeasurer {
  public:
    explicit CachedTextMeasurer(TextMeasurer& measurer, std::size_t limit = 400000,
                                std::size_t byte_limit = std::size_t{32} << 20)
        : measurer_(measurer), limit_(limit), byte_limit_(byte_limit) {}

    Size text_extent(const Font& font, std::string_view text) override;
    // The unknown ones among the texts measured together, in one call.
    std::vector<Size> text_extents(const Font& font,
                                   const std::vector<std::string_view>& texts) override;
    std::size_t size() const { return size_; }

  private:
    TextSizeTable& extents_of(const Font& font);
    // Makes room for `count` more entries of `bytes` bytes of text.
    void make_room(const Font& font, std::size_t count, std::size_t bytes);
    void forget_all();

    TextMeasurer& measurer_;
    std::size_t limit_;
    std::size_t byte_limit_;
    Font font_;
    bool font_known_ = false;
    std::unordered_map<std::string, TextSizeTable> extents_;
    TextSizeTable* current_ = nullptr;
    std::size_t size_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace chronark
