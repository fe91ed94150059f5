#pragma once

namespace chronark {

// The first day of a week for the week strips and Fit Week: the drawing settings'
// `get_week_start` ("monday" or "sunday").
enum class WeekStart { monday, sunday };

}  // namespace chronark
