/*
 * Runs the PNG checks on one tiny valid image and on damaged copies of it, each of which check_png
 * must refuse with a ValueError.
 */
#include "db/png.h"

#include "db/base64.h"
#include "general/errors.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

// A 2 x 3 RGBA image.
const std::string PNG = base64_decode(
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAADCAYAAAC56t6BAAAAEUlEQVR42mP4z8DwH4QZMBgAoXkL9TArBRkAAAAASUVO"
    "RK5CYII=");

TEST(PngTest, ReadsTheDeclaredSizeAndAcceptsAWellFormedImage) {
    const PngSize size = read_png_size(PNG);
    EXPECT_EQ(size.width, 2u);
    EXPECT_EQ(size.height, 3u);
    EXPECT_NO_THROW(check_png(PNG));
}

TEST(PngTest, RefusesDamagedImages) {
    std::string bad_crc = PNG;
    bad_crc[40] ^= 1;  // inside the IDAT data
    std::string bad_depth = PNG;
    bad_depth[24] = 7;
    std::string zero_width = PNG;
    // The width is stored high byte first in bytes 16 to 19. For a width of 2 the first three are
    // zero already, so clearing the last makes it 0.
    zero_width[19] = 0;
    // A closing IEND chunk has 12 bytes: length, type and checksum, without data. Cutting 4 bytes
    // removes its checksum, cutting 12 the whole chunk.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no signature", "GIF89a" + PNG.substr(6)},
        {"only the signature", PNG.substr(0, 8)},
        {"truncated", PNG.substr(0, PNG.size() - 4)},
        {"bad checksum", bad_crc},
        {"bad bit depth", bad_depth},
        {"zero width", zero_width},
        {"bytes after the end", PNG + "x"},
        {"no end", PNG.substr(0, PNG.size() - 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(check_png(c.bytes), ValueError);
    }
}

}  // namespace
}  // namespace chronark
