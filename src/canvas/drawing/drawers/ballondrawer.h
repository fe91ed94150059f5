#pragma once

#include "canvas/drawing/rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

class Appearance;
class ChronarkScene;
class DrawingSurface;
class Event;

inline constexpr std::int64_t BALLOON_RADIUS = 12;
inline constexpr std::int64_t ARROW_OFFSET = BALLOON_RADIUS + 25;
inline constexpr std::int64_t MIN_TEXT_WIDTH = 200;
inline constexpr std::int64_t SLIDER_WIDTH = 20;

// The description balloon of one event: a rounded pale box above the event's box with an
// arrow to it, holding the icon and the description, and a pin showing whether it is
// pinned. Made per balloon.
class BallonDrawer {
  public:
    BallonDrawer(DrawingSurface& surface, const ChronarkScene& scene, const Appearance& appearance,
                 std::shared_ptr<Event> event)
        : surface_(surface), scene_(scene), appearance_(appearance), event_(std::move(event)) {}

    // Paints the balloon pointing at the box; returns the event and the bounding rectangle.
    std::pair<std::shared_ptr<Event>, Rect> draw(const Rect& box, bool sticky);

  private:
    DrawingSurface& surface_;
    const ChronarkScene& scene_;
    const Appearance& appearance_;
    std::shared_ptr<Event> event_;
};

// The lines of a description as a balloon shows them, measured in the surface's font.
std::vector<std::string> break_text(std::string_view text, DrawingSurface& surface,
                                    std::int64_t max_width);

}  // namespace chronark
