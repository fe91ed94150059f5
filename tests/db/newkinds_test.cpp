/*
 * Checks the list of chronark kinds for its order, its texts, the time types its entries make and
 * the translation of its texts.
 */
#include "db/newkinds.h"

#include "support/fake_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(NewChronarkKinds, OfferSevenKindsInListOrderEachMakingItsCalendar) {
    const auto kinds = new_chronark_kinds();
    // The second value is the name of the time type. An empty one marks the directory entry, which
    // has no calendar, so timetype() is not called for it.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Gregorian", "gregoriantime"},
        {"Numeric", "numtime"},
        {"Decimal", "dectime"},
        {"Directory", ""},
        {"Bosparanian", "bosparaniantime"},
        {"Pharaonic", "pharaonic"},
        {"Coptic", "coptic"}};
    ASSERT_EQ(kinds.size(), expected.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(kinds[i].text);
        EXPECT_EQ(kinds[i].text, expected[i].first);
        EXPECT_EQ(kinds[i].is_directory(), expected[i].second.empty());
        if (!kinds[i].is_directory()) {
            const auto first = kinds[i].timetype();
            EXPECT_EQ(first->name(), expected[i].second);
            // The first object is still held here, so its address cannot be reused: a different
            // pointer proves that the second call made a new time type.
            EXPECT_NE(first.get(), kinds[i].timetype().get());
        }
    }
    EXPECT_EQ(kinds[0].description, "This creates a chronark using the standard calendar.");
    EXPECT_EQ(kinds[4].description,
              "This creates a chronark using the fictional Bosparanian calendar from the German "
              "pen-and-paper RPG \"The Dark Eye\" (\"Das schwarze Auge\", DSA).");
    EXPECT_EQ(kinds[6].description, "This creates a chronark using the coptic calendar");
}

TEST(NewChronarkKinds, AreTranslatedWhenAskedFor) {
    // The catalogue must be in place before the list is requested, because the lookup is expected
    // to happen during that call.
    testing::FakeCatalogue catalogue({{"Numeric", "Numerisch"}});
    EXPECT_EQ(new_chronark_kinds()[1].text, "Numerisch");
}

}  // namespace
}  // namespace chronark
