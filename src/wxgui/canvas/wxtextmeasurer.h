#pragma once

#include "canvas/drawing/textmeasurer.h"

#include <memory>

namespace chronark {

// Measures texts with the toolkit on a device context of its own.
class WxTextMeasurer : public TextMeasurer {
  public:
    WxTextMeasurer();
    ~WxTextMeasurer() override;
    Size text_extent(const Font& font, std::string_view text) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace chronark
