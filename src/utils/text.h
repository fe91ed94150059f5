#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chronark {

// Small locale-independent text helpers for the program's own text forms.

// The text without leading and trailing blanks (space, tab, line breaks).
std::string_view trim(std::string_view text);

// The pieces between the separators, empty ones included: "a;;b" gives "a", "", "b".
std::vector<std::string_view> split(std::string_view text, char separator);

// The position after the run of ASCII digits that starts at `pos`.
std::size_t skip_digits(std::string_view text, std::size_t pos);

// A decimal whole number with an optional sign and blanks around it; nothing for any
// other text or a number outside int.
std::optional<int> parse_int(std::string_view text);

// The text with every occurrence of `from` (not empty) replaced by `to`, left to right.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

}  // namespace chronark
