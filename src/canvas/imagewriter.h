#pragma once

#include "canvas/canvasview.h"
#include "canvas/drawing/surface.h"

#include <cstdint>

namespace chronark {

// Writes a picture of the canvas to an image file. It hands out two surfaces, each for the
// time of one paint: a throw-away one for measuring, and the one whose content becomes the
// file, which is complete (or the write has failed) when `paint_dc` returns.
class ImageWriter {
  public:
    virtual ~ImageWriter() = default;
    virtual void measure_dc(Size size, const CanvasView::PaintFunction& paint) = 0;
    virtual void paint_dc(Size size, const CanvasView::PaintFunction& paint) = 0;
};

inline constexpr std::int64_t MAX_IMAGE_SIDE = 32767;
inline constexpr std::int64_t MAX_IMAGE_PIXELS = 100'000'000;

// ValueError naming the size unless each side is from 1 to MAX_IMAGE_SIDE pixels and the
// whole at most MAX_IMAGE_PIXELS: checked before any surface is made.
void check_image_size(Size size);

}  // namespace chronark
