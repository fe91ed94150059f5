/*
 * Supplies the gradient backgrounds that replace the plain fill of the default box painter. Both
 * painters fill first and add the border afterwards, taking the pen from the base class so that
 * highlighted events still blink. When fuzzy edges are switched on and an event has a fuzzy end,
 * the second painter fades the fill through a graphics context instead, and the icon step is
 * skipped.
 */
#include "canvas/data/event.h"
#include "canvas/drawing/utils.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "canvas/gc.h"

namespace chronark {
namespace {

RgbaColour rgba(const Color& colour, int alpha = 255) {
    return {colour.r, colour.g, colour.b, alpha};
}

}  // namespace

void GradientEventBoxDrawer::_draw_background(DrawingSurface& surface, const Rect& box,
                                              const Event& event) {
    surface.SetPen(transparent_pen());
    surface.GradientFillLinear(box, rgba(lighten_color(event.get_color(), 1.5)),
                               rgba(darken_color(event.get_color(), 0.8)),
                               GradientDirection::south);
    // The border comes after the fill, which would otherwise cover it.
    draw_border(surface, box, event);
}

void OtherGradientEventBoxDrawer::_draw_background(DrawingSurface& surface, const Rect& box,
                                                   const Event& event) {
    if (fuzzy_edges_ && (event.get_fuzzy_start() || event.get_fuzzy_end())) {
        draw_fuzzy_background(surface, box, event);
        return;
    }
    surface.SetPen(transparent_pen());
    surface.GradientFillLinear(box, rgba(lighten_color(event.get_color(), 1.5)),
                               rgba(darken_color(event.get_color(), 0.8)), GradientDirection::west);
    draw_border(surface, box, event);
}

void OtherGradientEventBoxDrawer::draw_fuzzy_background(DrawingSurface& surface, const Rect& box,
                                                        const Event& event) const {
    const Color colour = event.get_color();
    const RgbaColour c0 = rgba(colour, 0);
    const RgbaColour c50 = rgba(colour, 50);
    const RgbaColour c255 = rgba(colour, 255);
    GradientStops stops;
    const bool start = event.get_fuzzy_start();
    const bool end = event.get_fuzzy_end();
    // A fuzzy start goes from clear at the left to opaque at 0.3 of the gradient, and a fuzzy end
    // mirrors this from 0.7. An end that is not fuzzy is opaque right up to its edge. FakeGC
    // chooses its substitute gradient by the number of stops and the second colour, so a change to
    // the stops can change that choice.
    if (start) {
        stops.add(c0, 0);
        stops.add(c50, 0.1);
        stops.add(c255, 0.3);
    } else {
        stops.add(c255, 0);
    }
    if (end) {
        stops.add(c255, 0.7);
        stops.add(c50, 0.9);
        stops.add(c0, 1);
    } else {
        stops.add(c255, 1);
    }
    {
        // The inner block ends the holder's life before the border is drawn directly on the
        // surface.
        const GcHolder gc = create_gc(surface);
        gc->SetPen(transparent_pen());
        gc->SetLinearGradientBrush(static_cast<double>(box.x), static_cast<double>(box.y),
                                   static_cast<double>(box.x + box.width),
                                   static_cast<double>(box.y + box.height), stops);
        gc->DrawRectangle(static_cast<double>(box.x), static_cast<double>(box.y),
                          static_cast<double>(box.width), static_cast<double>(box.height));
    }
    surface.SetPen(border_pen(event));
    // Only the top and bottom edges are drawn, since vertical lines would put a hard edge on the
    // faded ends.
    surface.DrawLine(box.x, box.y, box.right(), box.y);
    surface.DrawLine(box.x, box.bottom(), box.right(), box.bottom());
}

void OtherGradientEventBoxDrawer::_draw_fuzzy_edges(DrawingSurface& surface, const Rect& box,
                                                    const Event& event) {
    if (!fuzzy_edges_) {
        DefaultEventBoxDrawer::_draw_fuzzy_edges(surface, box, event);
    }
}

}  // namespace chronark
