/*
 * Checks the window title made from an optional document path: file name, absolute parent folder,
 * program name.
 */
#include "meta/about.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace chronark {
namespace {

TEST(AboutTest, TitleNamesTheDocumentAndItsAbsoluteFolder) {
    // Relative paths resolve against the working directory, so the expected titles are built from
    // it at run time.
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(get_title(std::nullopt), "Chronark");
    EXPECT_EQ(get_title("/home/user/docs/plan.chronark"),
              "plan.chronark (/home/user/docs) - Chronark");
    EXPECT_EQ(get_title("docs/../plan.chronark"), "plan.chronark (" + cwd + ") - Chronark");
    EXPECT_EQ(get_title(":tutorial:"), ":tutorial: (" + cwd + ") - Chronark");
    EXPECT_EQ(get_title("/home/user/photos/"), "photos (/home/user) - Chronark");
}

}  // namespace
}  // namespace chronark
