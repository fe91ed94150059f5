/*
 * Checks how the version number and the parts of a revision are joined into one string, and pins
 * the number of this build.
 */
#include "meta/version.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(VersionTest, FullVersionAddsTheSetPartsOfTheRevision) {
    struct Case {
        Revision revision;
        const char* expected;
    };
    // The last two parts share one pair of parentheses, separated by a space, which vanishes when
    // both are empty.
    for (const Case& c : {
             Case{{"beta", "2024-01-31", ""}, "2.12.0 beta (2024-01-31)"},
             Case{{"", "", ""}, "2.12.0"},
             Case{{"", "", "0123456789ab"}, "2.12.0 (0123456789ab)"},
             Case{{"", "2024-01-31", "0123456789ab"}, "2.12.0 (2024-01-31 0123456789ab)"},
             Case{{"development", "", ""}, "2.12.0 development"},
         }) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(get_full_version(c.revision), c.expected);
    }
}

TEST(VersionTest, ThisBuildIsAFinalRelease) {
    EXPECT_EQ(get_version_number_string(), "2.12.0");
    EXPECT_TRUE(build_revision().release_type.empty());
    // Only the start is compared, since the other revision parts are not pinned here.
    EXPECT_TRUE(get_full_version().starts_with("2.12.0"));
}

}  // namespace
}  // namespace chronark
