/*
 * Decides whether a file can serve as an icon by reading its header, without decoding the image,
 * and computes the size an image is scaled to. `check_icon_file` goes from the cheap tests to the
 * dearer ones: existence, file size, then the declared dimensions. The format is recognised by its
 * first bytes and not by the file name, and a reader for that format extracts the size. Damaged
 * headers raise `ValueError` inside, which the check turns into the same message as an unknown
 * format.
 */
#include "components/propertyeditors/iconfile.h"

#include "db/png.h"
#include "general/translation.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace chronark {
namespace {

// Enough for every header read below, the JPEG frame header excepted, which is searched
// for in this much of the file.
constexpr std::size_t HEAD_BYTES = 64 * 1024;

// The cast keeps bytes from 0x80 up from turning negative where char is signed. The index is not
// checked, so callers must test the length first.
unsigned byte_at(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// Starts at the last byte, which is the most significant: the bytes 0x20 0x01 give 0x0120, which
// is 288. `count` may be at most 4.
std::uint32_t little_endian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | byte_at(bytes, at + static_cast<std::size_t>(i));
    }
    return value;
}

std::uint32_t big_endian16(std::string_view bytes, std::size_t at) {
    return byte_at(bytes, at) << 8 | byte_at(bytes, at + 1);
}

// Takes long long so that values beyond the range of int arrive intact and are refused before the
// casts.
ImageSize checked_size(long long width, long long height) {
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) {
        throw ValueError("The image header declares no usable size.");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

ImageSize gif_size(std::string_view head) {
    if (head.size() < 10) {
        throw ValueError("The GIF header is cut short.");
    }
    return checked_size(little_endian(head, 6, 2), little_endian(head, 8, 2));
}

ImageSize bmp_size(std::string_view head) {
    // The longest layout read below ends with the four height bytes at 22, hence 26.
    if (head.size() < 26) {
        throw ValueError("The BMP header is cut short.");
    }
    const std::uint32_t info_size = little_endian(head, 14, 4);
    // This older info header stores width and height as unsigned 16-bit values; the other layout
    // uses signed 32-bit ones.
    if (info_size == 12) {
        return checked_size(little_endian(head, 18, 2), little_endian(head, 20, 2));
    }
    const auto width = static_cast<std::int32_t>(little_endian(head, 18, 4));
    const auto height = static_cast<std::int32_t>(little_endian(head, 22, 4));
    // A negative height marks an image stored top row first.
    return checked_size(width, std::llabs(static_cast<long long>(height)));
}

// 0xC4, 0xC8 and 0xCC lie within the range of the frame markers but do not start a frame header,
// so they hold no size.
bool is_jpeg_frame_marker(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ImageSize jpeg_size(std::string_view head) {
    // Skips the two bytes of the start marker. From here on `at` points to the 0xFF expected at
    // the start of a marker, and every pass moves it forward or leaves the loop.
    std::size_t at = 2;
    while (at + 4 <= head.size()) {
        if (byte_at(head, at) != 0xFF) {
            throw ValueError("The JPEG header is damaged.");
        }
        const unsigned marker = byte_at(head, at + 1);
        // A marker may be preceded by extra 0xFF fill bytes, which are skipped one at a time.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone; reading a length after them would take the next marker for
        // one.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::size_t length = big_endian16(head, at + 2);
        // The length includes its own two bytes, so a smaller value is impossible.
        if (length < 2) {
            throw ValueError("The JPEG header is damaged.");
        }
        if (is_jpeg_frame_marker(marker)) {
            // Height is at offset 5 and width at offset 7, two bytes each, so nine bytes must be
            // present.
            if (at + 9 > head.size()) {
                break;
            }
            return checked_size(big_endian16(head, at + 7), big_endian16(head, at + 5));
        }
        // Two for the marker plus the length: a segment at 2 with length 16 is followed by the
        // next one at 20.
        at += 2 + length;
    }
    throw ValueError("The JPEG file declares no image size near its start.");
}

std::string read_head(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw IconFileError(fill(tr("Unable to read the file %s."), {path.string()}));
    }
    std::string head(HEAD_BYTES, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer sets the stream's fail state but is no error here; the count
    // of bytes read cuts off the unused rest.
    head.resize(static_cast<std::size_t>(file.gcount()));
    return head;
}

}  // namespace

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
    // Tests the height already reduced by the width step, so a second reduction happens just when
    // the first was not enough. Both steps scale the two sides alike and keep the proportions.
    if (height > max_height) {
        const double factor = max_height / height;
        width = width * factor;
        height = height * factor;
    }
    const int cut_width = static_cast<int>(std::trunc(width));
    const int cut_height = static_cast<int>(std::trunc(height));
    // A very long, thin image can have its short side cut to 0, for example from 0.5, and then has
    // no usable scaled size.
    if (cut_width <= 0 || cut_height <= 0) {
        return std::nullopt;
    }
    return ImageSize{cut_width, cut_height};
}

// An empty result means that no known format was recognised; a recognised format with a bad header
// throws instead.
std::optional<ImageSize> declared_image_size(std::string_view head) {
    if (head.starts_with("\x89PNG")) {
        const PngSize size = read_png_size(head);
        return checked_size(size.width, size.height);
    }
    if (head.starts_with("GIF87a") || head.starts_with("GIF89a")) {
        return gif_size(head);
    }
    if (head.starts_with("BM")) {
        return bmp_size(head);
    }
    // The length is tested first because `byte_at` does not check its index.
    if (head.size() >= 3 && byte_at(head, 0) == 0xFF && byte_at(head, 1) == 0xD8 &&
        byte_at(head, 2) == 0xFF) {
        return jpeg_size(head);
    }
    return std::nullopt;
}

ImageSize check_icon_file(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code the query does not throw; a path that cannot be examined is reported like
    // a missing file.
    if (!std::filesystem::is_regular_file(path, error)) {
        throw IconFileError(fill(tr("The file %s does not exist."), {path.string()}));
    }
    const auto bytes = std::filesystem::file_size(path, error);
    if (error) {
        throw IconFileError(fill(tr("Unable to read the file %s."), {path.string()}));
    }
    if (bytes > MAX_ICON_FILE_BYTES) {
        throw IconFileError(
            fill(tr("The file %s is too large to be used as an icon."), {path.string()}));
    }
    std::optional<ImageSize> size;
    try {
        size = declared_image_size(read_head(path));
    } catch (const ValueError&) {
        size.reset();
    }
    if (!size) {
        throw IconFileError(
            fill(tr("The file %s is not an image that can be used as an icon."), {path.string()}));
    }
    // The header is checked as well as the file size, because a small compressed file can declare
    // a huge image. The product is formed in long long, as two int sides may overflow an int.
    if (size->width > MAX_ICON_FILE_SIDE || size->height > MAX_ICON_FILE_SIDE ||
        static_cast<long long>(size->width) * size->height > MAX_ICON_FILE_PIXELS) {
        throw IconFileError(
            fill(tr("The image %s is %dx%d pixels, too large to be used as an icon."),
                 {path.string(), std::to_string(size->width), std::to_string(size->height)}));
    }
    return *size;
}

}  // namespace chronark
