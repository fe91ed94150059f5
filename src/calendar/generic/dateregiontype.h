#pragma once

namespace chronark {

// The three regions of a date text, shared by the date-text formatters, the date-format
// parser and the date pickers.
enum class DateRegionType { YEAR, MONTH, DAY };

}  // namespace chronark
