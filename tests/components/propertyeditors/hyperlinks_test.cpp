/*
 * Checks how a semicolon-separated hyperlink text is split and joined, and which addresses may be
 * opened without a question to the user.
 */
#include "components/propertyeditors/hyperlinks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

using ::testing::ElementsAre;

TEST(HyperlinksTest, SplitKeepsEmptyPartsAndJoinDropsBlankOnes) {
    EXPECT_THAT(split_hyperlinks("http://a;;http://b"), ElementsAre("http://a", "", "http://b"));
    EXPECT_EQ(join_hyperlinks(split_hyperlinks("http://a;;http://b")), "http://a;http://b");
    // An entry is kept as typed, blanks around it included.
    EXPECT_EQ(join_hyperlinks({" http://a ", "\t"}), " http://a ");
    // When nothing but blanks remains the result is no value at all, not an empty string.
    EXPECT_EQ(join_hyperlinks({"", "  ", "\t"}), std::nullopt);
    EXPECT_EQ(join_hyperlinks({}), std::nullopt);
}

TEST(HyperlinksTest, OnlyWebAndMailAddressesOpenWithoutAsking) {
    // The scheme is matched regardless of case, as HTTPS shows. A web address needs both slashes,
    // so "http:/no-host" is not opened directly, and neither is an address without a scheme.
    const std::pair<const char*, bool> cases[] = {
        {"http://example.org/a?b=c", true},
        {"HTTPS://example.org", true},
        {"ftp://files.example.org/x", true},
        {"mailto:someone@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"someapp://run?x=1", false},
        {"http:/no-host", false},
        {"example.org", false},
        {"", false},
        {"; rm -rf ~", false},
    };
    for (const auto& [address, direct] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(opens_without_asking(address), direct);
    }
}

}  // namespace
}  // namespace chronark
