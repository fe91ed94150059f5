#pragma once

#include "canvas/drawing/graphobject.h"

#include <memory>
#include <vector>

namespace chronark {

class Category;
class ChronarkScene;
class DrawingSurface;

inline constexpr std::int64_t IP = 3;
inline constexpr std::int64_t OP = 5;
inline constexpr int BOTTOM_LEFT = 0;
inline constexpr int TOP_LEFT = 1;
inline constexpr int TOP_RIGHT = 2;
inline constexpr int BOTTOM_RIGHT = 3;

// The category legend: a white box in a corner of the canvas with one row per category, its
// name and a square in its colour. Made per paint from a sorted list without duplicates.
class LegendDrawer {
  public:
    LegendDrawer(DrawingSurface& surface, const ChronarkScene& scene,
                 std::vector<std::shared_ptr<Category>> categories)
        : surface_(surface), scene_(scene), categories_(std::move(categories)) {}

    void draw();
    // The legend as laid out by the last draw.
    const GraphObject& legend() const { return legend_; }

  private:
    DrawingSurface& surface_;
    const ChronarkScene& scene_;
    std::vector<std::shared_ptr<Category>> categories_;
    GraphObject legend_;
};

// The colour square of one legend row.
GraphObject color_box(std::int64_t text_width, std::int64_t text_height, std::int64_t y,
                      const Category& category);

}  // namespace chronark
