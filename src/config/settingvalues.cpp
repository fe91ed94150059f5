/*
 * Converts settings values to their stored texts and back. Writing goes through setting_text,
 * which picks the form by the type held; reading has a function for each kind, because the text
 * does not say its kind: the number 1 is stored as "1", which read_boolean takes for true.
 */
#include "config/settingvalues.h"

#include "config/asciitext.h"
#include "utils/text.h"

#include <array>
#include <vector>

namespace chronark {

std::optional<bool> read_boolean(std::string_view text) {
    static constexpr std::array<std::string_view, 4> TRUE_TEXTS = {"1", "yes", "true", "on"};
    static constexpr std::array<std::string_view, 4> FALSE_TEXTS = {"0", "no", "false", "off"};
    for (const auto word : TRUE_TEXTS) {
        if (equals_ignoring_ascii_case(text, word)) {
            return true;
        }
    }
    for (const auto word : FALSE_TEXTS) {
        if (equals_ignoring_ascii_case(text, word)) {
            return false;
        }
    }
    return std::nullopt;
}

// The capitalised words read back correctly because read_boolean ignores ASCII case.
std::string boolean_text(bool value) {
    return value ? "True" : "False";
}

std::optional<ColourTuple> read_colour(std::string_view text) {
    // The length is tested first, since front() and back() need a text that is not empty.
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') {
        return std::nullopt;
    }
    const auto pieces = split(text.substr(1, text.size() - 2), ',');
    if (pieces.size() != 3 && pieces.size() != 4) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const auto piece : pieces) {
        // One bad piece rejects the whole colour: "(200, 0, 256)" gives nothing rather than a
        // clamped value. Pieces after the first arrive with the blank that colour_text writes
        // after each comma.
        const auto number = parse_int(piece);
        if (!number || *number < 0 || *number > 255) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    ColourTuple colour{numbers[0], numbers[1], numbers[2], std::nullopt};
    if (numbers.size() == 4) {
        colour.alpha = numbers[3];
    }
    return colour;
}

std::string colour_text(const ColourTuple& colour) {
    std::string text = "(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) +
                       ", " + std::to_string(colour.blue);
    if (colour.alpha) {
        text += ", " + std::to_string(*colour.alpha);
    }
    return text + ")";
}

std::string setting_text(const SettingValue& value) {
    // Each type in SettingValue has its own overload; a type added there needs one here.
    struct Visitor {
        std::string operator()(bool flag) const { return boolean_text(flag); }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(const ColourTuple& colour) const { return colour_text(colour); }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace chronark
