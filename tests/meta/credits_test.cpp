/*
 * Checks how credits become a flat list of entries, in which the first name of each group carries
 * the heading.
 */
#include "meta/credits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace chronark {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CreditsTest, DevelopersThenContributorsEachGroupIntroducedOnce) {
    Credits credits;
    credits.developers = {"Ada", "Bo"};
    credits.contributors = {"Cy", "Di"};
    EXPECT_THAT(developer_entries(credits),
                ElementsAre("Developers: Ada", "Bo", "\nContributors: Cy", "Di"));
    // The line break belongs to the contributors' heading and stays even with no developers before
    // it.
    credits.developers.clear();
    EXPECT_THAT(developer_entries(credits), ElementsAre("\nContributors: Cy", "Di"));
}

TEST(CreditsTest, TranslatorsByLanguageEachLanguageAfterTheFirstOnANewLine) {
    Credits credits;
    // Greek has no names, so nothing carries its heading and the language is left out.
    credits.translators = {{"Catalan", {"Eli"}}, {"German", {"Fa", "Gu"}}, {"Greek", {}}};
    EXPECT_THAT(translator_entries(credits), ElementsAre("Catalan: Eli", "\nGerman: Fa", "Gu"));
    EXPECT_THAT(translator_entries(Credits{}), IsEmpty());
}

}  // namespace
}  // namespace chronark
