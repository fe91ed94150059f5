/*
 * Recognises an image by its first bytes and takes the size from fixed header offsets, except for
 * JPEG, whose segments are walked until a frame header turns up. The byte helpers check no bounds,
 * so each caller tests the length before it reads.
 */
#include "db/imagesize.h"

#include "db/png.h"

#include <cstdlib>
#include <exception>

namespace chronark {
namespace {

std::uint32_t byte_at(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t little_endian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | byte_at(bytes, at + static_cast<std::size_t>(i));
    }
    return value;
}

std::uint32_t big_endian16(std::string_view bytes, std::size_t at) {
    return (byte_at(bytes, at) << 8) | byte_at(bytes, at + 1);
}

std::optional<ImageSize> jpeg_size(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 9 <= bytes.size()) {
        if (byte_at(bytes, at) != 0xFF) {
            return std::nullopt;
        }
        const std::uint32_t marker = byte_at(bytes, at + 1);
        // C4, C8 and CC lie in the frame range but mark no frame.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // A frame segment holds marker, length and one precision byte, then the height before
            // the width, hence the swapped offsets.
            return ImageSize{big_endian16(bytes, at + 7), big_endian16(bytes, at + 5)};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20.
        at += 2 + big_endian16(bytes, at + 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> read_image_size(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) {
        try {
            const PngSize size = read_png_size(bytes);
            return ImageSize{size.width, size.height};
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if ((bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) && bytes.size() >= 10) {
        return ImageSize{little_endian(bytes, 6, 2), little_endian(bytes, 8, 2)};
    }
    if (bytes.starts_with("BM") && bytes.size() >= 26) {
        // Rows stored top-down give a negative height; widening to 64 bits lets even -2147483648
        // be negated without overflow.
        const auto height = static_cast<std::int32_t>(little_endian(bytes, 22, 4));
        return ImageSize{little_endian(bytes, 18, 4),
                         static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(height)))};
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return jpeg_size(bytes);
    }
    return std::nullopt;
}

}  // namespace chronark
