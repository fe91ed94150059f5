/*
 * Checks that resource_dir returns the folder beside the program when it exists there, and
 * otherwise, or when the program's folder is given as empty, a "./" path in the working folder.
 */
#include "config/paths.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(ResourceDirTest, PrefersTheFolderBesideTheProgramThenTheWorkingFolder) {
    const testing::TempDir program;
    std::filesystem::create_directories(program / "icons" / "event_icons");

    EXPECT_EQ(resource_dir(ICONS_DIR, program.path()), program / "icons");
    EXPECT_EQ(resource_dir(EVENT_ICONS_DIR, program.path()), program / "icons/event_icons");
    EXPECT_EQ(resource_dir(LOCALE_DIR, program.path()), std::filesystem::path("./translations"));
    EXPECT_EQ(resource_dir(HELP_RESOURCES_DIR, {}), std::filesystem::path("./help_resources"));
}

}  // namespace
}  // namespace chronark
