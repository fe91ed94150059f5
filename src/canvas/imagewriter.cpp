/*
 * Refuses image sizes outside the limits by throwing, so code after the check can rely on them.
 */
#include "canvas/imagewriter.h"

#include "general/errors.h"
#include "general/translation.h"

#include <string>

namespace chronark {

void check_image_size(Size size) {
    const auto side_fits = [](std::int64_t side) { return side >= 1 && side <= MAX_IMAGE_SIDE; };
    // The sides are tested first, so the product is formed only from values up to 32767: 10000 by
    // 10000 passes, 10000 by 10001 does not.
    if (side_fits(size.width) && side_fits(size.height) &&
        size.width * size.height <= MAX_IMAGE_PIXELS) {
        return;
    }
    throw ValueError(fill(tr("An image of %s by %s pixels cannot be written: each side must be "
                             "from 1 to %s pixels, and the image at most %s pixels."),
                          {std::to_string(size.width), std::to_string(size.height),
                           std::to_string(MAX_IMAGE_SIDE), std::to_string(MAX_IMAGE_PIXELS)}));
}

}  // namespace chronark
