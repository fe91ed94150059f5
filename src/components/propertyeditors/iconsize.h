#pragma once

#include "db/imagesize.h"

#include <optional>

namespace chronark {

// The box every icon is scaled into.
inline constexpr ImageSize ICON_MAX_SIZE{128, 128};

// The size an image of that size gets as an icon: unchanged when it fits the box, else
// scaled into it keeping its proportions, each side cut to whole pixels. Nothing when a
// side becomes 0.
std::optional<ImageSize> scaled_icon_size(ImageSize image);

}  // namespace chronark
