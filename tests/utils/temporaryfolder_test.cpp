/*
 * Checks that a TemporaryFolder is made under the folder TMPDIR names, gets a path of its own and
 * is removed with its contents when its scope ends. Each test first points TMPDIR at or below
 * parent_, so what it makes can be found there.
 */
#include "utils/temporaryfolder.h"

#include "canvas/data/exceptions.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace chronark {
namespace {

namespace fs = std::filesystem;

class TemporaryFolderTest : public ::testing::Test {
  protected:
    void point_tmpdir_at(const fs::path& folder) { setenv("TMPDIR", folder.c_str(), 1); }
    // Runs before the fixture's members are destroyed, so TMPDIR stops naming parent_ while that
    // folder still exists.
    void TearDown() override { unsetenv("TMPDIR"); }

    testing::TempDir parent_;
};

TEST_F(TemporaryFolderTest, MakesAFreshFolderAndRemovesItWithItsContents) {
    point_tmpdir_at(parent_.path());
    // Declared outside the block, so that the path can be checked after the folder's object is
    // gone.
    fs::path made;
    {
        const TemporaryFolder first("chronark-check-");
        const TemporaryFolder second("chronark-check-");
        made = first.path();
        EXPECT_TRUE(fs::is_directory(made));
        EXPECT_EQ(made.parent_path(), parent_.path());
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(made.filename().string().rfind("chronark-check-", 0), 0U);
        EXPECT_NE(first.path(), second.path());
        fs::create_directory(made / "inner");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the folder is removed.
        std::ofstream(made / "inner" / "file") << "kept until the end";
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(fs::is_empty(parent_.path()));
}

TEST_F(TemporaryFolderTest, AMissingTemporaryFolderIsAClearError) {
    point_tmpdir_at(parent_.path() / "missing");
    try {
        const TemporaryFolder folder("chronark-check-");
        FAIL() << "a folder was made in a missing folder";
    } catch (const ChronarkIOError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to create a temporary folder in '" +
                                                 (parent_.path() / "missing").string() + "'.");
    }
}

}  // namespace
}  // namespace chronark
