#include "frames/mainframe/toolbartools.h"

namespace chronark {

const std::array<ToolbarPair, 2>& toolbar_pairs() {
    static const std::array<ToolbarPair, 2> pairs{{
        {{{"Center", "format-justify-center.png", "center_event_texts", true},
          {"Left", "format-justify-left.png", "center_event_texts", false}}},
        // "Left" puts the event line at the box's left edge: points are drawn to its right.
        {{{"Left", "event-line-left.png", "draw_point_events_to_right", true},
          {"Center", "event-line-center.png", "draw_point_events_to_right", false}}},
    }};
    return pairs;
}

}  // namespace chronark
