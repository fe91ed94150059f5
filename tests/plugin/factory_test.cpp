/*
 * Checks the shared plugin factory, which lists plugins by service in menu order and finds one by
 * the name it displays in the current language. The plugins stay with the factory, and callers get
 * references or plain pointers to them, whereas each run of a text transformer plugin creates a
 * new transformer.
 */
#include "plugin/factory.h"

#include "support/fake_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

// Also checks on the way that every listed plugin reports the service it was asked for under.
std::vector<std::string> names_of(std::string_view service) {
    std::vector<std::string> names;
    for (const auto& plugin : factory().get_plugins(service)) {
        EXPECT_TRUE(plugin->isplugin());
        EXPECT_EQ(plugin->service(), service);
        names.push_back(plugin->display_name());
    }
    return names;
}

TEST(PluginFactory, ListsEachServicesPluginsInMenuOrder) {
    EXPECT_THAT(
        names_of(TEXT_TRANSFORMER),
        ::testing::ElementsAre("Default Text transformer", "Plain text to HTML transformer"));
    EXPECT_TRUE(factory().get_plugins("no such service").empty());
    EXPECT_TRUE(factory().get_plugins("").empty());
}

TEST(PluginFactory, FindsAPluginByItsDisplayNameInTheCurrentLanguageOnly) {
    const auto* html = factory().get_plugin(TEXT_TRANSFORMER, "Plain text to HTML transformer");
    ASSERT_NE(html, nullptr);
    // Lookup and list lead to the same object, here the second in menu order.
    EXPECT_EQ(html, factory().get_plugins(TEXT_TRANSFORMER)[1].get());
    EXPECT_EQ(factory().get_plugin(TEXT_TRANSFORMER, "plain text to HTML transformer"), nullptr);
    EXPECT_EQ(factory().get_plugin(TEXT_TRANSFORMER, "Plain text to HTML transformer "), nullptr);
    // A name of one service finds nothing in another.
    EXPECT_EQ(factory().get_plugin(EXPORTER, "Plain text to HTML transformer"), nullptr);
    EXPECT_EQ(factory().get_plugin("no such service", "Plain text to HTML transformer"), nullptr);

    // Names are compared in translated form at the time of the call, so the same plugin is now
    // found under its German name and no longer under the English one.
    testing::FakeCatalogue german({{"Plain text to HTML transformer", "Text nach HTML"}});
    EXPECT_EQ(factory().get_plugin(TEXT_TRANSFORMER, "Text nach HTML"), html);
    EXPECT_EQ(factory().get_plugin(TEXT_TRANSFORMER, "Plain text to HTML transformer"), nullptr);
}

TEST(PluginFactory, EveryRunMakesANewTransformer) {
    const auto* plugin = factory().get_plugin_as<TextTransformerPlugin>(TEXT_TRANSFORMER,
                                                                        "Default Text transformer");
    ASSERT_NE(plugin, nullptr);
    const auto first = plugin->run();
    const auto second = plugin->run();
    // Both results are still held, so differing addresses prove two separate objects.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->transform("*kept*"), "*kept*");

    const auto* html = factory().get_plugin_as<TextTransformerPlugin>(
        TEXT_TRANSFORMER, "Plain text to HTML transformer");
    // Ends the test on a failed lookup, before the pointer is used.
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->run()->transform("*word*"), "<p><em>word</em></p>\n");
}

}  // namespace
}  // namespace chronark
