#pragma once

#include "general/errors.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace chronark {

// The sides of an image in pixels.
struct ImageSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// The box every icon is scaled into.
inline constexpr ImageSize ICON_MAX_SIZE{128, 128};

// Largest image an icon file may declare before it is decoded.
inline constexpr int MAX_ICON_FILE_SIDE = 8192;
inline constexpr long long MAX_ICON_FILE_PIXELS = 4096LL * 4096;
inline constexpr std::uintmax_t MAX_ICON_FILE_BYTES = 16 * 1024 * 1024;

// An image file that can't become an icon; the message says why, in the user's words.
class IconFileError : public ChronarkError {
  public:
    using ChronarkError::ChronarkError;
};

// The size an image of that size gets as an icon: unchanged when it fits the box, else
// scaled into it keeping its proportions, each side cut to whole pixels. Nothing when a
// side becomes 0.
std::optional<ImageSize> scaled_icon_size(ImageSize image);

// The size the first bytes of an image file declare (PNG, JPEG, GIF and BMP); nothing for
// bytes of another kind. ValueError for a header of a known kind that is damaged.
std::optional<ImageSize> declared_image_size(std::string_view head);

// Checks an icon file before anything decodes it: it is a readable regular file of a
// bounded size whose header declares an image of a bounded size. Answers that size;
// IconFileError naming the file otherwise.
ImageSize check_icon_file(const std::filesystem::path& path);

}  // namespace chronark
