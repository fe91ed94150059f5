/*
 * Compares the name exactly, case included, and returns a new Pen by value, which the caller may
 * recolour for itself.
 */
#include "canvas/drawing/drawers/resources.h"

#include <stdexcept>
#include <string>

namespace chronark {

Pen get_pen(std::string_view name) {
    if (name == "black-solid") {
        return solid_pen({0, 0, 0});
    }
    if (name == "gray-dashed") {
        return {{200, 200, 200}, 1, PenStyle::dashed};
    }
    throw std::invalid_argument("No pen named " + std::string(name));
}

}  // namespace chronark
