#pragma once

#include "canvas/drawing/textmeasurer.h"

#include <memory>

namespace chronark {

class ShapedTexts;

// Measures texts with the sizes the toolkit gives on a device context of its own: a text
// that stays one run of one font shaped alone, others laid out by the toolkit. Many texts at
// once are measured on a few worker threads.
class WxTextMeasurer : public TextMeasurer {
  public:
    // As many workers as the machine has cores, up to a few.
    WxTextMeasurer();
    explicit WxTextMeasurer(unsigned workers);
    ~WxTextMeasurer() override;
    // Starts loading what measuring many texts in the font needs, in the background, so
    // that the first measuring finds it done.
    void load_fonts_of(const Font& font);
    // The glyphs of the texts measured many at once, for drawing them.
    const ShapedTexts& shaped_texts() const;
    Size text_extent(const Font& font, std::string_view text) override;
    std::vector<Size> text_extents(const Font& font,
                                   const std::vector<std::string_view>& texts) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace chronark
