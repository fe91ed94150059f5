#pragma once

#include <string_view>

namespace chronark {

// The first day of a week for the week strips and Fit Week: the drawing settings'
// `get_week_start` ("monday" or "sunday").
enum class WeekStart { monday, sunday };

// Monday for the text "monday", Sunday for anything else.
inline WeekStart week_start_from_text(std::string_view text) {
    return text == "monday" ? WeekStart::monday : WeekStart::sunday;
}

}  // namespace chronark
