#include "components/propertyeditors/iconsize.h"

#include <cmath>

namespace chronark {

std::optional<ImageSize> scaled_icon_size(ImageSize image) {
    // In double precision, the factor first and then the products, so that 161x100 gives
    // 127x79 as it always has.
    double width = image.width;
    double height = image.height;
    const double max_width = ICON_MAX_SIZE.width;
    const double max_height = ICON_MAX_SIZE.height;
    if (width > max_width) {
        const double factor = max_width / width;
        width = width * factor;
        height = height * factor;
    }
    if (height > max_height) {
        const double factor = max_height / height;
        width = width * factor;
        height = height * factor;
    }
    const auto cut_width = static_cast<std::uint32_t>(std::trunc(width));
    const auto cut_height = static_cast<std::uint32_t>(std::trunc(height));
    if (cut_width == 0 || cut_height == 0) {
        return std::nullopt;
    }
    return ImageSize{cut_width, cut_height};
}

}  // namespace chronark
