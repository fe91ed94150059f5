/*
 * Feeds hand-built byte strings to read_image_size and compares the width and height it reports,
 * or expects no size where the header is missing, cut short or of no known format.
 */
#include "db/imagesize.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

TEST(ImageSizeTest, ReadsTheDeclaredSizeOfEachKnownFormatWithoutDecoding) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::pair<unsigned, unsigned>> size;
    };
    // The s suffix keeps the zero bytes inside the literals. GIF stores the low byte first, so 40
    // 01 is 0x0140, or 320. The BMP height f0 ff ff ff is -16, which marks rows stored top down
    // and must come out as 16. JPEG gives the height first, high byte first: 01 e0 is 480.
    const Case cases[] = {
        {"GIF", "GIF89a\x40\x01\xc8\x00rest"s, std::pair{320U, 200U}},
        {"BMP, stored bottom up or top down",
         "BM"s + std::string(16, '\0') + "\x10\x00\x00\x00\xf0\xff\xff\xff"s, std::pair{16U, 16U}},
        {"JPEG after an APP0 segment",
         "\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\x01\xe0\x02\x80"s,
         std::pair{640U, 480U}},
        {"JPEG cut short before its frame", "\xff\xd8\xff\xe0\x00\x10\x00\x00"s, std::nullopt},
        {"GIF cut short", "GIF89a\x40"s, std::nullopt},
        {"text", "not an image"s, std::nullopt},
        {"PNG without its header chunk", "\x89PNG\r\n\x1a\n"s, std::nullopt},
        {"empty", ""s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = read_image_size(c.bytes);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(size->width, c.size->first);
            EXPECT_EQ(size->height, c.size->second);
        }
    }
}

}  // namespace
}  // namespace chronark
