#pragma once

#include <string>

namespace chronark {

// An (r, g, b) colour, each channel a whole number from 0 to 255.
struct Color {
    int r = 0;
    int g = 0;
    int b = 0;

    friend bool operator==(const Color&, const Color&) = default;
    // "(r, g, b)".
    std::string debug_text() const;
};

// The colour of an event without a category and of a new era.
inline constexpr Color DEFAULT_COLOR{200, 200, 200};
inline constexpr Color DEFAULT_ERA_COLOR{200, 200, 200};

}  // namespace chronark
