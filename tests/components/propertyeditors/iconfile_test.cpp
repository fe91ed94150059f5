/*
 * Checks how an image is judged as an icon from its header alone. Small builders produce the
 * leading bytes of PNG, GIF, BMP and JPEG files; these are passed directly to the size reader, or
 * written to a temporary folder for the file check. The scaling rule is tested separately on plain
 * sizes.
 */
#include "components/propertyeditors/iconfile.h"

#include "support/error_text.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace chronark {
namespace {

// Highest byte first, as PNG stores its numbers: 640 becomes 00 00 02 80.
std::string big_endian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// Lowest byte first, cut to the given number of bytes: 300 in two bytes becomes 2C 01.
std::string little_endian(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text += static_cast<char>(value >> (8 * i));
    }
    return text;
}

// The first bytes of image files declaring the size; the pixels are left out.
std::string png_head(std::uint32_t width, std::uint32_t height) {
    // Literals containing zero bytes need an explicit length, or the string would stop at the
    // first zero. The final checksum is just zero, so these heads suit only a reader that does not
    // verify it.
    return std::string("\x89PNG\r\n\x1a\n", 8) + big_endian32(13) + "IHDR" + big_endian32(width) +
           big_endian32(height) + std::string("\x08\x06\0\0\0", 5) + big_endian32(0);
}

std::string gif_head(int width, int height) {
    return "GIF89a" + little_endian(width, 2) + little_endian(height, 2) + std::string(3, '\0');
}

std::string bmp_head(int width, int height) {
    // The cast keeps the bit pattern of a negative height, so -8 is written as F8 FF FF FF.
    return "BM" + std::string(12, '\0') + little_endian(40, 4) + little_endian(width, 4) +
           little_endian(static_cast<std::uint32_t>(height), 4) + std::string(28, '\0');
}

std::string jpeg_head(int width, int height) {
    // SOI, an APP0 segment to skip, then the baseline frame header.
    const std::string app0 = std::string("\xFF\xE0\0\x10JFIF\0", 9) + std::string(9, '\0');
    // The height comes before the width in a JPEG frame header, each as two bytes with the higher
    // one first.
    return std::string("\xFF\xD8", 2) + app0 + std::string("\xFF\xC0\0\x11\x08", 5) +
           static_cast<char>(height >> 8) + static_cast<char>(height) +
           static_cast<char>(width >> 8) + static_cast<char>(width) + std::string(10, '\0');
}

struct ScaleCase {
    ImageSize image;
    // Empty when a side would shrink to nothing.
    std::optional<ImageSize> icon;
};

TEST(ScaledIconSizeTest, FitsTheBoxKeepingProportionsAndNeverEnlarges) {
    // The longer side sets the factor and fractions are cut off: for 300x200 it is 128 / 300, and
    // 200 times that is 85.3, giving 85. For 129x1 the height becomes 0.99, which is cut to 0, so
    // there is no icon size.
    const ScaleCase cases[] = {
        {{128, 128}, ImageSize{128, 128}},
        {{20, 10}, ImageSize{20, 10}},
        // The factor is applied first, so the product falls just below 128.
        {{161, 100}, ImageSize{127, 79}},
        {{300, 200}, ImageSize{128, 85}},
        {{100, 400}, ImageSize{32, 128}},
        {{640, 1280}, ImageSize{64, 128}},
        {{129, 1}, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.image.width) + "x" + std::to_string(row.image.height));
        EXPECT_EQ(scaled_icon_size(row.image), row.icon);
    }
}

TEST(DeclaredImageSizeTest, ReadsTheSizeFromTheHeaderOfEachKind) {
    EXPECT_EQ(declared_image_size(png_head(640, 1280)), (ImageSize{640, 1280}));
    EXPECT_EQ(declared_image_size(gif_head(300, 200)), (ImageSize{300, 200}));
    EXPECT_EQ(declared_image_size(bmp_head(161, 100)), (ImageSize{161, 100}));
    // A negative BMP height is an image stored top row first.
    EXPECT_EQ(declared_image_size(bmp_head(16, -8)), (ImageSize{16, 8}));
    EXPECT_EQ(declared_image_size(jpeg_head(20000, 30)), (ImageSize{20000, 30}));
    // Data of an unknown kind gives no value, whereas data that starts like a known kind but has
    // an unusable header throws.
    EXPECT_EQ(declared_image_size("just some text"), std::nullopt);
    EXPECT_THROW(declared_image_size(std::string("\x89PNG\r\n\x1a\nrubbish", 15)), ValueError);
    EXPECT_THROW(declared_image_size(png_head(0, 10)), ValueError);
    // The segment length counts its own two bytes, so a length of 1 is impossible.
    EXPECT_THROW(declared_image_size(std::string("\xFF\xD8\xFF\xE0\0\x01", 6)), ValueError);
}

TEST(CheckIconFileTest, RefusesWhatMustNotBeDecodedWithAMessageNamingTheFile) {
    const testing::TempDir folder;
    testing::write_file(folder / "fine.png", png_head(161, 100));
    testing::write_file(folder / "notes.png", "not an image");
    testing::write_file(folder / "wide.jpg", jpeg_head(20000, 30));
    testing::write_file(folder / "huge.gif", gif_head(5000, 5000));
    // Twenty bytes end right after the width, so the signature is recognised but the height is
    // missing.
    testing::write_file(folder / "cut.png", png_head(10, 10).substr(0, 20));

    EXPECT_EQ(check_icon_file(folder / "fine.png"), (ImageSize{161, 100}));
    const auto path = [&](const char* name) { return (folder / name).string(); };
    testing::expect_error<IconFileError>(
        [&] { check_icon_file(folder / "notes.png"); },
        "The file " + path("notes.png") + " is not an image that can be used as an icon.");
    // A damaged header is reported with the same message as a file that is no image at all.
    testing::expect_error<IconFileError>(
        [&] { check_icon_file(folder / "cut.png"); },
        "The file " + path("cut.png") + " is not an image that can be used as an icon.");
    // The file holds only a header, so the refusal rests on the size it declares and not on the
    // amount of data.
    testing::expect_error<IconFileError>(
        [&] { check_icon_file(folder / "wide.jpg"); },
        "The image " + path("wide.jpg") + " is 20000x30 pixels, too large to be used as an icon.");
    testing::expect_error<IconFileError>(
        [&] { check_icon_file(folder / "huge.gif"); },
        "The image " + path("huge.gif") + " is 5000x5000 pixels, too large to be used as an icon.");
    testing::expect_error<IconFileError>([&] { check_icon_file(folder / "missing.png"); },
                                         "The file " + path("missing.png") + " does not exist.");
    // A folder is reported as a file that does not exist, although the path itself does.
    testing::expect_error<IconFileError>([&] { check_icon_file(folder.path()); },
                                         "The file " + folder.path().string() + " does not exist.");
}

}  // namespace
}  // namespace chronark
