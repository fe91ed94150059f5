/*
 * Checks that fill puts strings into placeholders in order, and that tr uses a replaceable
 * translator or else returns its text unchanged.
 */
#include "general/translation.h"

#include <gtest/gtest.h>

namespace chronark {
namespace {

TEST(TranslationTest, FillInsertsValuesVerbatimAndNeverAsFormats) {
    EXPECT_EQ(fill("%s events hidden", {"12"}), "12 events hidden");
    EXPECT_EQ(fill("%d%% of %s", {"40", "%s%d"}), "40% of %s%d");
    EXPECT_EQ(fill("Start:%s End:%s", {"a"}), "Start:a End:");
    EXPECT_EQ(fill("100%", {}), "100%");
}

TEST(TranslationTest, InstalledTranslatorIsUsedUntilReplaced) {
    set_translator([](std::string_view text) { return "<" + std::string(text) + ">"; });
    EXPECT_EQ(tr("Error"), "<Error>");
    // The translator is shared state that outlasts this test, so it is removed again.
    set_translator(nullptr);
    EXPECT_EQ(tr("Error"), "Error");
}

}  // namespace
}  // namespace chronark
