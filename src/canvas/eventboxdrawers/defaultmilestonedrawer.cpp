/*
 * Draws the shape first, then the label centred over it, then the handle, so that neither label
 * nor handle is hidden by the fill.
 */
#include "canvas/eventboxdrawers/defaultmilestonedrawer.h"

#include "calendar/floordiv.h"
#include "canvas/data/event.h"
#include "canvas/data/textutils.h"
#include "canvas/drawing/surface.h"
#include "canvas/drawing/viewproperties.h"
#include "canvas/eventboxdrawers/handlerect.h"

namespace chronark {

void DefaultMilestoneDrawer::draw(DrawingSurface& surface) const {
    surface.SetPen(solid_pen({0, 0, 0}));
    surface.SetBrush(solid_brush(milestone_.get_color()));
    if (view_.milestone_as_circle()) {
        // The radius comes from the width alone; the height only places the centre.
        surface.DrawCircle(box_.x + floor_div(box_.width, 2), box_.y + floor_div(box_.height, 2),
                           floor_div(box_.width, 2));
    } else {
        surface.DrawRectangle(box_);
    }
    const std::string text = milestone_.get_text();
    // Empty text becomes a space, so front is never called on an empty list. Splitting by code
    // points keeps a multi-byte first character whole.
    const std::string label =
        text.empty() ? std::string(" ") : std::string(code_points(text).front());
    const Size extent = surface.GetTextExtent(label);
    surface.DrawText(label, box_.x + floor_div(box_.width, 2) - floor_div(extent.width, 2),
                     box_.y + floor_div(box_.height, 2) - floor_div(extent.height, 2));
    if (selected_) {
        HandleRect(box_).draw(surface);
    }
}

}  // namespace chronark
