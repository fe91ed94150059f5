/*
 * Writes a colour as text: {200, 200, 200} becomes "(200, 200, 200)".
 */
#include "canvas/data/color.h"

namespace chronark {

std::string Color::debug_text() const {
    return "(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ")";
}

}  // namespace chronark
