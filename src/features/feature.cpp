/*
 * Translates the stored texts at each call rather than once at construction.
 */
#include "features/feature.h"

#include "general/translation.h"

namespace chronark {

std::string Feature::display_name() const {
    return tr(display_name_);
}

std::string Feature::description() const {
    return tr(description_);
}

}  // namespace chronark
