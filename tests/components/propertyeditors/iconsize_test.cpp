/*
 * Runs scaled_icon_size over a table of image sizes and compares each result with the expected
 * width and height, or with no icon where one side would vanish.
 */
#include "components/propertyeditors/iconsize.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

TEST(ScaledIconSizeTest, FitsTheBoxKeepingProportionsAndNeverEnlarges) {
    const struct {
        ImageSize image;
        // Empty when the shorter side would truncate to zero: 129x1 shrinks by 128/129, which
        // leaves a height of about 0.99.
        std::optional<std::pair<unsigned, unsigned>> icon;
    } cases[] = {
        {{128, 128}, std::pair{128U, 128U}},
        {{20, 10}, std::pair{20U, 10U}},
        // The factor is applied first, so the product falls just below 128.
        {{161, 100}, std::pair{127U, 79U}},
        {{300, 200}, std::pair{128U, 85U}},
        {{100, 400}, std::pair{32U, 128U}},
        {{640, 1280}, std::pair{64U, 128U}},
        {{20000, 20000}, std::pair{128U, 128U}},
        {{129, 1}, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.image.width) + "x" + std::to_string(row.image.height));
        const auto icon = scaled_icon_size(row.image);
        // Stops here on a mismatch, because the block below dereferences both optionals after
        // testing one.
        ASSERT_EQ(icon.has_value(), row.icon.has_value());
        if (icon) {
            EXPECT_EQ(icon->width, row.icon->first);
            EXPECT_EQ(icon->height, row.icon->second);
        }
    }
}

}  // namespace
}  // namespace chronark
