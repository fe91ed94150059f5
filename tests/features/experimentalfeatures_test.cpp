/*
 * Tests reading and writing the switches of experimental features as one settings string of
 * name=value entries divided by semicolons. A test applies a text or a single name, then reads the
 * outcome back as a row of digits or as a new settings string. Switches and translator outlive a
 * single test, so the fixture resets both first, and two tests reset the switches again between
 * texts.
 */
#include "features/experimental/experimentalfeatures.h"

#include "general/translation.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

// Entries stand in the order of get_all_features, and the last one is closed by a semicolon too.
constexpr const char* all_off =
    "Extend Container height=False;Use extended Container strategy=False;"
    "Use extended vertical scroll strategy=False;";

// The switches are process-wide: every test starts from all off.
class ExperimentalFeaturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_translator(nullptr);
        switch_all_off();
    }
    // A translator left set would change the display names that later tests in this process see.
    void TearDown() override { set_translator(nullptr); }

    void switch_all_off() {
        for (auto* feature : features.get_all_features()) {
            feature->set_active(false);
        }
    }

    // One digit for each feature in list order: container height, container strategy, vertical
    // scroll. With only the strategy on, this gives 010.
    std::string states() const {
        std::string text;
        for (const auto* feature : features.get_all_features()) {
            text += feature->enabled() ? '1' : '0';
        }
        return text;
    }

    ExperimentalFeatures features;
};

TEST_F(ExperimentalFeaturesTest, AllOffAtStartAndAnEmptyStringChangesNothing) {
    EXPECT_EQ(features.to_config_string(), all_off);
    features.set_active_state_on_all_features_from_config_string("");
    EXPECT_EQ(states(), "000");
}

TEST_F(ExperimentalFeaturesTest, SettingsStringsSwitchTheFeaturesTheyName) {
    struct Case {
        const char* text;
        const char* states;
    };
    // Blanks around names and values are ignored, and only the exact spelling True switches on.
    // Unknown names and malformed entries change nothing, the closing semicolon may be missing,
    // and of two entries for one feature the later wins.
    for (const Case& c : {
             Case{"Use extended Container strategy=True;", "010"},
             Case{"  Extend Container height  =  True  ;", "100"},
             Case{"Extend Container height=true;", "000"},
             Case{"Extend Container height=TRUE", "000"},
             Case{"Unknown feature=True;Use extended vertical scroll strategy=True", "001"},
             Case{"Extend Container height;True;=;;==;Extend Container height=True=x", "000"},
             Case{"Extend Container height=True;Extend Container height=False;", "000"},
             Case{"Extend Container height=True;Use extended Container strategy=True;"
                  "Use extended vertical scroll strategy=True;",
                  "111"},
         }) {
        SCOPED_TRACE(c.text);
        switch_all_off();
        features.set_active_state_on_all_features_from_config_string(c.text);
        EXPECT_EQ(states(), c.states);
    }
}

TEST_F(ExperimentalFeaturesTest, ConfigStringRoundTrips) {
    features.set_active_state_on_all_features_from_config_string(
        "Use extended Container strategy=True;");
    const std::string text = features.to_config_string();
    EXPECT_EQ(text,
              "Extend Container height=False;Use extended Container strategy=True;"
              "Use extended vertical scroll strategy=False;");

    // Without this reset the second half would pass even if the text were ignored, since the
    // strategy would still be on.
    switch_all_off();
    features.set_active_state_on_all_features_from_config_string(text);
    EXPECT_EQ(features.to_config_string(), text);
    // The feature's own accessor shows the state that was set through the list, so both look at
    // the same switch.
    EXPECT_TRUE(EXTENDED_CONTAINER_STRATEGY().enabled());
}

TEST_F(ExperimentalFeaturesTest, FeaturesNamedLeaveTheOthersAsTheyWere) {
    // Switched on directly and absent from the text below, so it has to stay on: 101 and not 100.
    EXTENDED_VERTICAL_SCROLL_STRATEGY().set_active(true);
    features.set_active_state_on_all_features_from_config_string("Extend Container height=True;");
    EXPECT_EQ(states(), "101");
}

TEST_F(ExperimentalFeaturesTest, TranslatedDisplayNameAlsoSetsTheFeature) {
    set_translator([](std::string_view text) {
        return text == "Extend Container height" ? std::string("Conteneur plus haut")
                                                 : std::string(text);
    });
    EXPECT_EQ(EXTENDED_CONTAINER_HEIGHT().display_name(), "Conteneur plus haut");
    EXPECT_EQ(EXTENDED_CONTAINER_HEIGHT().config_name(), "Extend Container height");

    // The translated name is accepted here, while the settings string below keeps the untranslated
    // one and so does not depend on the language.
    features.set_active_state_on_feature_by_name("Conteneur plus haut", true);
    EXPECT_EQ(states(), "100");
    features.set_active_state_on_feature_by_name("Nothing like it", false);
    EXPECT_EQ(states(), "100");
    // The name has 23 characters and "=True;" adds 6, so 30 also takes in the U that opens the
    // next entry.
    EXPECT_EQ(features.to_config_string().substr(0, 30), "Extend Container height=True;U");
}

}  // namespace
}  // namespace chronark
