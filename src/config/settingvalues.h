#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace chronark {

// A colour as the settings hold it: red, green, blue and, when one was stored, alpha,
// each 0 to 255.
struct ColourTuple {
    int red = 0;
    int green = 0;
    int blue = 0;
    std::optional<int> alpha;

    friend bool operator==(const ColourTuple&, const ColourTuple&) = default;
};

// A settings value as read or given: a flag, a whole number, a text (fonts are texts) or
// a colour.
using SettingValue = std::variant<bool, int, std::string, ColourTuple>;

// The stored texts of the value kinds and their readings. Each reading gives nothing for
// a text that is not of its kind.
std::optional<bool> read_boolean(std::string_view text);
std::string boolean_text(bool value);

// "(200, 0, 0)" or "(200, 0, 0, 255)": the first and last character dropped, the rest
// three or four whole numbers from 0 to 255 between commas.
std::optional<ColourTuple> read_colour(std::string_view text);
std::string colour_text(const ColourTuple& colour);

// The stored text of any value: "True" or "False", decimal, the text itself, a colour text.
std::string setting_text(const SettingValue& value);

}  // namespace chronark
