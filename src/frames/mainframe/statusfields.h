#pragma once

#include "general/translation.h"

#include <array>
#include <string>

namespace chronark {

// The main window's status bar: the variable first field (hover and navigation texts), the
// hidden-event count and the read-only mark.
inline constexpr int HIDDEN_EVENT_COUNT_COLUMN = 1;
inline constexpr int READ_ONLY_COLUMN = 2;
// In pixels; -1 takes the rest of the bar.
inline constexpr std::array<int, 3> STATUS_FIELD_WIDTHS{-1, 200, 150};

// "%s events hidden" with the count.
inline std::string hidden_event_count_text(int count) {
    return fill(tr("%s events hidden"), {std::to_string(count)});
}

}  // namespace chronark
