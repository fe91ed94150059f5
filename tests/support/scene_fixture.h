/*
 * Sets up a numeric timeline in memory and lays it out as a scene, so that a test can look up an
 * entry by its text and check its box. The constructor prepares the document and the view; the
 * item helpers then create an item and save it in db. Items are added before scene() is called,
 * since that call builds the layout, and entry() searches the scene it returns.
 */
#pragma once

#include "calendar/num/time.h"
#include "calendar/num/timetype.h"
#include "canvas/appearance.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/data/subevent.h"
#include "canvas/drawing/scene.h"
#include "canvas/drawing/viewproperties.h"
#include "features/experimental/experimentalfeatures.h"
#include "support/recording_surface.h"
#include "support/rect_printer.h"

#include <memory>
#include <string>

namespace chronark::testing {

// The two overloads let a double and a std::int64_t each reach Number in their own type. A plain
// int converts to both equally well, so num(5) is ambiguous and needs a typed argument.
inline Time num(double value) {
    return NumTime(Number(value));
}
inline Time num(std::int64_t value) {
    return NumTime(Number(value));
}
inline TimePeriod span(std::int64_t start, std::int64_t end) {
    return TimePeriod(num(start), num(end));
}

// A numeric document shown 0 to 1000 on a canvas 1000 wide (one pixel a unit) and 600 high,
// the divider at 300; texts are 8 pixels a character and 13 high.
class SceneFixture {
  public:
    SceneFixture() {
        // These two settings live outside the fixture, so a value set elsewhere could carry over;
        // each fixture starts with both switched off.
        EXTENDED_CONTAINER_STRATEGY().set_active(false);
        EXTENDED_CONTAINER_HEIGHT().set_active(false);
        db.set_time_type(std::make_unique<NumTimeType>());
        view.set_displayed_period(span(0, 1000), false);
    }

    std::shared_ptr<Event> event(const std::string& text, std::int64_t start, std::int64_t end,
                                 const std::shared_ptr<Category>& category = nullptr) {
        auto item = db.new_event({.time_period = span(start, end), .text = text});
        item->set_category(category);
        db.save_event(item);
        return item;
    }
    std::shared_ptr<Milestone> milestone(const std::string& text, std::int64_t at) {
        // A milestone is a point in time, so its period starts and ends at the same value.
        auto item = db.new_milestone({.time_period = span(at, at), .text = text});
        db.save_event(item);
        return item;
    }
    std::shared_ptr<Container> container(const std::string& text,
                                         const std::shared_ptr<Category>& category = nullptr) {
        // The container starts with the period 0 to 0 and without content; subevent() attaches
        // entries to it later.
        auto item = db.new_container({.time_period = span(0, 0), .text = text});
        item->set_category(category);
        db.save_event(item);
        return item;
    }
    std::shared_ptr<Subevent> subevent(const std::string& text, std::int64_t start,
                                       std::int64_t end, const std::shared_ptr<Container>& of) {
        auto item =
            db.new_subevent({.time_period = span(start, end), .text = text, .container = of});
        db.save_event(item);
        return item;
    }
    std::shared_ptr<Category> category(const std::string& name, const Color& colour = {255, 0, 0}) {
        auto item = db.new_category();
        item->set_name(name).set_color(colour);
        db.save_category(item);
        return item;
    }

    // The measuring callback captures this fixture, so a scene must not measure texts after the
    // fixture is gone. The scene is also given db, view and appearance, which tests can change
    // beforehand.
    std::unique_ptr<ChronarkScene> scene(std::int64_t width = 1000, std::int64_t height = 600) {
        auto made = std::make_unique<ChronarkScene>(
            Size{width, height}, db, view,
            [this](const std::string& text) { return measurer.text_extent(Font{}, text); },
            appearance);
        // Set before create(), so that the layout is built with this padding.
        made->set_outer_padding(appearance.get_vertical_space_between_events());
        made->create();
        return made;
    }

    // The box of the entry whose event has the text.
    static const EventRects* entry(const ChronarkScene& scene, const std::string& text) {
        // The first match wins, so tests need distinct texts. The pointer leads into the scene's
        // own list and is valid only while the scene lives and that list stays unchanged; null
        // means that no entry has the text.
        for (const auto& rects : scene.event_data) {
            if (rects.event->get_text() == text) {
                return &rects;
            }
        }
        return nullptr;
    }

    MemoryDB db;
    ViewProperties view;
    Appearance appearance;
    FixedTextMeasurer measurer;
};

}  // namespace chronark::testing
