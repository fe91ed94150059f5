#pragma once

#include "general/font.h"

#include <optional>
#include <string>

namespace chronark {

class DefaultDrawingAlgorithm;
class Time;

// The dashed line at the end of each minor strip and the strip's label. Made once per
// paint; making it sets the minor strip pen on the surface.
class MinorStripDrawer {
  public:
    explicit MinorStripDrawer(const DefaultDrawingAlgorithm& drawer);
    void draw(const std::string& label, const Time& start, const Time& end) const;

  private:
    const DefaultDrawingAlgorithm& drawer_;
    // The strip font read from its text once, when the first label is drawn.
    mutable std::optional<Font> font_;
};

// The black scale line at the top, at the divider or at the bottom.
class DividerLine {
  public:
    explicit DividerLine(const DefaultDrawingAlgorithm& drawer) : drawer_(drawer) {}
    void draw() const;

  private:
    const DefaultDrawingAlgorithm& drawer_;
};

// The vertical line at the current time, when it lies inside the canvas.
class NowLine {
  public:
    explicit NowLine(const DefaultDrawingAlgorithm& drawer) : drawer_(drawer) {}
    void draw() const;

  private:
    const DefaultDrawingAlgorithm& drawer_;
};

}  // namespace chronark
