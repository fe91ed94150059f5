#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace chronark {

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size an image file's header declares, read without decoding it, for the formats an
// icon may come in: PNG, JPEG, GIF and BMP. Nothing for any other content or a header that
// is cut short.
std::optional<ImageSize> read_image_size(std::string_view bytes);

}  // namespace chronark
