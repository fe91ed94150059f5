#pragma once

#include "canvas/drawing/rect.h"

namespace chronark {

class DrawingSurface;

enum class HandlePosition { LEFT_HANDLE, MIDDLE_HANDLE, RIGHT_HANDLE };

// One of the small black squares on the edges and the middle of a selected box.
class HandleRect : public Rect {
  public:
    static constexpr std::int64_t SIZE = 4;

    explicit HandleRect(const Rect& box, HandlePosition position = HandlePosition::MIDDLE_HANDLE);
    void draw(DrawingSurface& surface) const;
};

}  // namespace chronark
