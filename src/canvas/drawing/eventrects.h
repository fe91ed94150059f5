#pragma once

#include "canvas/drawing/rect.h"

#include <algorithm>
#include <cstdint>

namespace chronark {

class Event;

// The layout of one event in a scene: its box, where its text goes, and the padding kept
// above and below it. The event is the scene's own object, fresh from the document's query
// and possibly changed for drawing (an ends-today end), kept alive by the scene's answer
// from the document; whoever keeps it beyond the scene takes a handle to it
// (ItemArena::handle), and whoever edits it re-fetches the stored item by id first.
struct EventRects {
    Event* event = nullptr;
    Rect box_rect;
    Rect text_rect;
    std::int64_t height_padding = 0;
    // What the painter of the event's line reads of its time, where the layout read it
    // already: whether it is a period, and the x the line stands at unless lines go to the
    // right of the boxes (a period's middle, a point's time), held within the int range.
    bool period_read = false;
    bool is_period = false;
    bool line_x_read = false;
    std::int32_t line_x = 0;

    // The box and the text rectangle together, grown by the height padding at top and
    // bottom (the width is not padded).
    Rect bounding_rect() const {
        const std::int64_t x = std::min(box_rect.x, text_rect.x);
        const std::int64_t y = std::min(box_rect.y, text_rect.y);
        const std::int64_t right = std::max(box_rect.right(), text_rect.right());
        const std::int64_t bottom = std::max(box_rect.bottom(), text_rect.bottom());
        return Rect(x, y - height_padding, right - x + 1, bottom - y + 1 + 2 * height_padding);
    }
    // Moves both rectangles so that the bounding rectangle starts at y.
    void set_bounding_y(std::int64_t y) {
        move_y(y - (std::min(box_rect.y, text_rect.y) - height_padding));
    }
    void extend_box_height(std::int64_t h) { box_rect.height += h; }
    void extend_width(std::int64_t w) {
        box_rect.width += w;
        text_rect.width += w;
    }
    void move_y(std::int64_t d) {
        box_rect.y += d;
        text_rect.y += d;
    }
    bool text_outside_box() const { return text_rect.x < box_rect.x; }
};

}  // namespace chronark
