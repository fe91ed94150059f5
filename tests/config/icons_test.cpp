/*
 * Gathers the paths of the marks, pins and toolbar pictures, then opens each file and checks its
 * signature and its size. The names come from Appearance and toolbar_pairs where possible, so a
 * renamed default or a new tool is covered without a change here.
 */
#include "canvas/appearance.h"
#include "config/paths.h"
#include "db/imagesize.h"
#include "frames/mainframe/toolbartools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace chronark {
namespace {

// The resource folders are looked up from the parent of the source folder, which makes the test
// independent of the working directory.
const std::filesystem::path kProject = std::filesystem::path(CHRONARK_SOURCE_DIR).parent_path();

// Every picture the program names lies in the project's resource folders as a small PNG, so
// no mark, pin or tool shows the toolkit's missing-image picture.
TEST(IconsTest, EveryPictureTheProgramNamesIsASmallPng) {
    const Appearance appearance;
    std::vector<std::filesystem::path> names = {
        kProject / EVENT_ICONS_DIR / appearance.get_fuzzy_icon(),
        kProject / EVENT_ICONS_DIR / appearance.get_locked_icon(),
        kProject / EVENT_ICONS_DIR / appearance.get_hyperlink_icon(),
        kProject / ICONS_DIR / "stickypin.png",
        kProject / ICONS_DIR / "unstickypin.png",
        kProject / ICONS_DIR / "calendar.png",
    };
    for (const ToolbarPair& pair : toolbar_pairs()) {
        for (const ToolbarTool& tool : pair) {
            names.push_back(kProject / ICONS_DIR / std::string(tool.image));
        }
    }
    for (const auto& path : names) {
        SCOPED_TRACE(path.string());
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file.is_open());
        // Reads raw bytes through the stream buffer, since formatted reading would skip bytes that
        // look like white space.
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        ASSERT_TRUE(bytes.starts_with("\x89PNG"));
        const auto size = read_image_size(bytes);
        ASSERT_TRUE(size.has_value());
        EXPECT_GE(size->width, 8U);
        EXPECT_LE(size->width, 32U);
        // Together with the limits on the width, this also bounds the height to 8 to 32 pixels.
        EXPECT_EQ(size->width, size->height);
    }
}

}  // namespace
}  // namespace chronark
