#pragma once

#include "canvas/drawing/rect.h"
#include "canvas/drawing/surface.h"

#include <string>
#include <utility>
#include <vector>

namespace chronark {

// A rectangle with a text, a brush, a pen and child objects that move with it: the legend
// is laid out as a tree of them.
class GraphObject {
  public:
    GraphObject(std::int64_t x = 0, std::int64_t y = 0, std::int64_t width = 0,
                std::int64_t height = 0, std::string text = {})
        : rect_(x, y, width, height), text_(std::move(text)) {}

    void translate(std::int64_t dx, std::int64_t dy);
    const std::vector<GraphObject>& childs() const { return childs_; }
    void set_childs(std::vector<GraphObject> childs) { childs_ = std::move(childs); }
    const GraphObject& first_child() const { return childs_.front(); }
    void add_child(GraphObject child) { childs_.push_back(std::move(child)); }
    const std::string& text() const { return text_; }
    Point point() const { return {rect_.x, rect_.y}; }
    const Rect& rect() const { return rect_; }
    std::int64_t width() const { return rect_.width; }
    std::int64_t height() const { return rect_.height; }
    const Brush& brush_color() const { return brush_; }
    void set_brush_color(const Brush& brush) { brush_ = brush; }
    const Pen& pen_color() const { return pen_; }
    void set_pen_color(const Pen& pen) { pen_ = pen; }

  private:
    Rect rect_;
    std::string text_;
    Brush brush_ = solid_brush({0, 0, 0});
    Pen pen_ = solid_pen({0, 0, 0});
    std::vector<GraphObject> childs_;
};

}  // namespace chronark
