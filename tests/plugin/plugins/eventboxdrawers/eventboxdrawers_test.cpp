/*
 * Checks the plugins that supply painters for event boxes, both through the factory's list and
 * through lookup by stored name. A table gives the expected name, id, painter type and treatment
 * of fuzzy edges for each, and a painter's behaviour is observed by drawing one event on a
 * recording surface. A name that matches no plugin yields the default painter.
 */
#include "plugin/plugins/eventboxdrawers/eventboxdrawers.h"

#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "config/menuids.h"
#include "plugin/factory.h"
#include "support/fake_catalogue.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace chronark {
namespace {

using testing::RecordingSurface;
using testing::SceneFixture;

// Whether the painter fades the ends of an event that is fuzzy at both.
bool fades_fuzzy_ends(DefaultEventBoxDrawer& drawer) {
    SceneFixture fixture;
    auto item = fixture.event("work", 100, 300);
    item->set_fuzzy_start(true).set_fuzzy_end(true);
    // The event has to be saved before the scene is laid out. As the only one in the database it
    // is then found at index 0 of event_data.
    fixture.db.save_event(item);
    const auto layout = fixture.scene();
    RecordingSurface surface(1000, 600, true);
    drawer.draw(surface, *layout, layout->event_data[0], fixture.view);
    // A recorded gc_rectangle is taken as the sign of a faded end.
    return !surface.of_kind("gc_rectangle").empty();
}

struct DrawerCase {
    const char* name;
    int wxid;
    // A reference, because type_info cannot be copied; the objects typeid refers to last as long
    // as the program.
    const std::type_info& painter;
    bool fuzzy_edges;
};

// The order is that of the menu, and the last entry is also used by index below. The last two
// share a painter type, so only fuzzy_edges tells them apart.
const DrawerCase DRAWERS[] = {
    {"Default Event box drawer", ID_EVENTBOX_DRAWER_PLAIN, typeid(DefaultEventBoxDrawer), false},
    {"Gradient Event box drawer", ID_EVENTBOX_DRAWER_GRADIENT_VERTICAL,
     typeid(GradientEventBoxDrawer), false},
    {"Other Gradient Event box drawer", ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL,
     typeid(OtherGradientEventBoxDrawer), false},
    {"Other Gradient Event box drawer with fuzzy edges", ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL_ALT,
     typeid(OtherGradientEventBoxDrawer), true},
};

TEST(EventBoxDrawerPlugins, TheRegistryListsTheFourPaintersInMenuOrder) {
    const auto& plugins = factory().get_plugins(EVENTBOX_DRAWER);
    // Must stop the test on a mismatch, since the loop indexes DRAWERS by the plugins' positions.
    ASSERT_EQ(plugins.size(), std::size(DRAWERS));
    for (std::size_t i = 0; i < plugins.size(); ++i) {
        const DrawerCase& expected = DRAWERS[i];
        SCOPED_TRACE(expected.name);
        const auto* plugin = dynamic_cast<const EventBoxDrawerPlugin*>(plugins[i].get());
        ASSERT_NE(plugin, nullptr);
        EXPECT_EQ(plugin->display_name(), expected.name);
        EXPECT_EQ(plugin->service(), EVENTBOX_DRAWER);
        EXPECT_EQ(plugin->wxid(), expected.wxid);
        EXPECT_EQ(factory().get_plugin(EVENTBOX_DRAWER, expected.name), plugin);

        const auto first = plugin->run();
        const auto second = plugin->run();
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first.get(), second.get());
        // Applied to the object and not to the pointer, typeid gives the type actually created.
        EXPECT_EQ(typeid(*first), expected.painter);
        EXPECT_EQ(fades_fuzzy_ends(*first), expected.fuzzy_edges);
    }
}

TEST(EventBoxDrawerPlugins, TheStoredNameChoosesThePainterAndAnUnknownOneGivesTheDefault) {
    const auto gradient = event_box_drawer_named("Gradient Event box drawer");
    EXPECT_EQ(typeid(*gradient), typeid(GradientEventBoxDrawer));
    EXPECT_TRUE(fades_fuzzy_ends(*event_box_drawer_named(DRAWERS[3].name)));
    // Names must match exactly: a different case or a trailing space is enough to fall back to the
    // default.
    for (const char* unknown :
         {"", "gradient event box drawer", "Gradient Event box drawer ", "Export to Image..."}) {
        SCOPED_TRACE(unknown);
        const auto drawer = event_box_drawer_named(unknown);
        ASSERT_NE(drawer, nullptr);
        EXPECT_EQ(typeid(*drawer), typeid(DefaultEventBoxDrawer));
    }

    // The name is the one of the current language: after a change the English one is
    // unknown.
    testing::FakeCatalogue german({{"Gradient Event box drawer", "Verlauf"}});
    EXPECT_EQ(typeid(*event_box_drawer_named("Verlauf")), typeid(GradientEventBoxDrawer));
    EXPECT_EQ(typeid(*event_box_drawer_named("Gradient Event box drawer")),
              typeid(DefaultEventBoxDrawer));
}

}  // namespace
}  // namespace chronark
