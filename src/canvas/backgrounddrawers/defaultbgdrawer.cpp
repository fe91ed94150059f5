/*
 * Paints the bottom layer of the canvas in a fixed order: the background colour over the whole
 * surface, then the eras with their names, then the weekend bands. Later paint covers earlier
 * paint, so a weekend band hides the part of an era behind it. Horizontal places come from the
 * drawing algorithm passed in, vertical ones from the size of the surface.
 */
#include "canvas/backgrounddrawers/defaultbgdrawer.h"

#include "calendar/floordiv.h"
#include "canvas/appearance.h"
#include "canvas/data/era.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/fonts.h"

#include <algorithm>

namespace chronark {

void set_dc_color(DrawingSurface& surface, const Color& colour) {
    surface.SetPen(solid_pen(colour));
    surface.SetBrush(solid_brush(colour));
}

void erase_dc_background(DrawingSurface& surface, const Color& colour) {
    set_dc_color(surface, colour);
    const Size size = surface.size();
    surface.DrawRectangle(Rect(0, 0, size.width, size.height));
}

void DefaultBackgroundDrawer::draw(const DefaultDrawingAlgorithm& drawer, DrawingSurface& surface,
                                   const ChronarkScene& scene, MemoryDB& db, bool colorize_weekends,
                                   const Color& weekend_colour, const Color& bg_colour) {
    erase_dc_background(surface, bg_colour);
    draw_eras(drawer, surface, db);
    // Each band is one minor strip, so weekends are painted only while the strips are single days.
    if (colorize_weekends && scene.minor_strip && scene.minor_strip->is_day()) {
        draw_weekends(drawer, surface, scene, weekend_colour);
    }
}

void DefaultBackgroundDrawer::draw_eras(const DefaultDrawingAlgorithm& drawer,
                                        DrawingSurface& surface, MemoryDB& db) const {
    const std::int64_t h = surface.size().height;
    for (const auto& era : db.get_all_periods()) {
        const TimePeriod period = era->get_time_period();
        if (!drawer.period_is_visible(period)) {
            continue;
        }
        const auto [x1, x2] = drawer.get_period_xpos(period);
        set_dc_color(surface, era->get_color());
        // At least 1 pixel wide, so an era shorter than a pixel still shows.
        surface.DrawRectangle(Rect(x1, 0, std::max<std::int64_t>(1, x2 - x1), h));
        set_text_font(drawer.appearance().get_era_font(), surface);
        const std::string name = era->get_name();
        const Size extent = surface.GetTextExtent(name);
        // The name is centred on the era and sits on the bottom edge: x1 = 100, x2 = 200 and a
        // 30-pixel name give x = 100 + 50 - 15 = 135.
        surface.DrawText(name, x1 + floor_div(x2 - x1, 2) - floor_div(extent.width, 2),
                         h - extent.height);
    }
}

void DefaultBackgroundDrawer::draw_weekends(const DefaultDrawingAlgorithm& drawer,
                                            DrawingSurface& surface, const ChronarkScene& scene,
                                            const Color& weekend_colour) const {
    const std::int64_t h = surface.size().height;
    set_dc_color(surface, weekend_colour);
    for (const auto& strip : scene.minor_strip_data) {
        if (!strip.start_time().is_weekend_day()) {
            continue;
        }
        const auto [x1, x2] = drawer.get_period_xpos(strip);
        // OFFSET stays free at top and bottom: on a 400-pixel surface a band runs from y = 15 to
        // 385.
        surface.DrawRectangle(Rect(x1, OFFSET, std::max<std::int64_t>(1, x2 - x1), h - 2 * OFFSET));
    }
}

}  // namespace chronark
