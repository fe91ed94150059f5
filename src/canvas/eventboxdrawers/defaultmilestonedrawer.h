#pragma once

#include "canvas/drawing/rect.h"

namespace chronark {

class DrawingSurface;
class Event;
class ViewProperties;

// Paints one milestone: a square or circle in its colour with the first character of its
// text, and the middle handle when selected. The label takes the surface's font and text
// colour as they are.
class DefaultMilestoneDrawer {
  public:
    DefaultMilestoneDrawer(const Rect& box, const Event& milestone, bool selected,
                           const ViewProperties& view_properties)
        : box_(box), milestone_(milestone), selected_(selected), view_(view_properties) {}

    void draw(DrawingSurface& surface) const;

  private:
    Rect box_;
    const Event& milestone_;
    bool selected_;
    const ViewProperties& view_;
};

}  // namespace chronark
