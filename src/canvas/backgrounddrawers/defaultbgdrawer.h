#pragma once

#include "canvas/data/color.h"

namespace chronark {

class ChronarkScene;
class DefaultDrawingAlgorithm;
class DrawingSurface;
class MemoryDB;

// A 1-pixel solid pen and a solid brush, both of the colour.
void set_dc_color(DrawingSurface& surface, const Color& colour);
// The whole surface in the colour.
void erase_dc_background(DrawingSurface& surface, const Color& colour);

// Fills the surface with the background colour and paints the eras and the weekend bands.
// Any other background painter offers the same operation.
class DefaultBackgroundDrawer {
  public:
    static constexpr int OFFSET = 15;

    virtual ~DefaultBackgroundDrawer() = default;
    virtual void draw(const DefaultDrawingAlgorithm& drawer, DrawingSurface& surface,
                      const ChronarkScene& scene, MemoryDB& db, bool colorize_weekends,
                      const Color& weekend_colour, const Color& bg_colour);

  private:
    void draw_eras(const DefaultDrawingAlgorithm& drawer, DrawingSurface& surface,
                   MemoryDB& db) const;
    void draw_weekends(const DefaultDrawingAlgorithm& drawer, DrawingSurface& surface,
                       const ChronarkScene& scene, const Color& weekend_colour) const;
};

}  // namespace chronark
