/*
 * Draws an entry in one of three forms chosen in draw: milestone, symbol or full box. A full box
 * is painted in layers, each covering what came before, so the order of calls in draw_box decides
 * what stays visible. The scene and view state reach the helpers through two pointers that draw
 * sets on entry, so no helper that reads them may run before it. The background and fuzzy-edge
 * steps are virtual, while the rest of the sequence is the same for derived painters.
 */
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"

#include "calendar/floordiv.h"
#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/drawing/eventrects.h"
#include "canvas/drawing/scene.h"
#include "canvas/drawing/utils.h"
#include "canvas/drawing/viewproperties.h"
#include "canvas/eventboxdrawers/defaultmilestonedrawer.h"
#include "canvas/eventboxdrawers/handlerect.h"

#include <algorithm>
#include <cmath>

namespace chronark {
namespace {

constexpr Color kBlack{0, 0, 0};

}  // namespace

void DefaultEventBoxDrawer::draw(DrawingSurface& surface, const ChronarkScene& scene,
                                 const EventRects& rects, const ViewProperties& view_properties) {
    // Both pointers are borrowed and replaced on each call; border_pen, icon lookups and the
    // progress bar read them, so they must be set before the first drawing step.
    scene_ = &scene;
    view_properties_ = &view_properties;
    const Event& event = *rects.event;
    const bool selected = view_properties.is_selected(event);
    // The milestone test comes first, so a milestone is never reduced to the symbol. The symbol
    // needs all three conditions: the scene's option, a box that may overlap others, and an event
    // that is a period.
    if (event.is_milestone()) {
        DefaultMilestoneDrawer(rects.box_rect, event, selected, view_properties).draw(surface);
    } else if (scene.draw_short_period_event_as_symbol_below_divider_line() &&
               rects.box_rect.is_allowed_to_overlap() && event.is_period()) {
        draw_symbol(surface, rects.box_rect);
    } else {
        draw_box(surface, rects, selected);
    }
}

void DefaultEventBoxDrawer::draw_box(DrawingSurface& surface, const EventRects& rects,
                                     bool selected) {
    const Rect& box = rects.box_rect;
    const Event& event = *rects.event;
    _draw_background(surface, box, event);
    _draw_fuzzy_edges(surface, box, event);
    draw_locks(surface, box, event);
    draw_progress(surface, box, event);
    draw_text(surface, rects);
    draw_marker(surface, box, event);
    // Drawn again because the progress bar, text and marker were painted after the first call and
    // may have covered the icons.
    draw_locks(surface, box, event);
    // A locked event gets neither frame nor handles, even while it is selected.
    if (selected && !event.get_locked()) {
        draw_selection(surface, box, event);
    }
    if (event.get_hyperlink()) {
        surface.DrawBitmap(icon(view_properties_->hyperlink_icon()), box.x + box.width - 14,
                           box.y + 4, true);
    }
}

void DefaultEventBoxDrawer::draw_symbol(DrawingSurface& surface, const Rect& box) const {
    surface.SetBrush(solid_brush(kBlack));
    surface.SetPen(solid_pen(kBlack));
    const std::int64_t x = box.x + floor_div(box.width, 2);
    const std::int64_t y = box.y + floor_div(box.height, 2);
    // The line joins the divider to the centre of the box, and the dot of radius 2 is drawn over
    // its end.
    surface.DrawLine(x, scene_->divider_y, x, y);
    surface.DrawCircle(x, y, 2);
}

Pen DefaultEventBoxDrawer::border_pen(const Event& event) const {
    // The highlight test is needed because get_highlight_count also answers 0 for an event without
    // a highlight; without it every ordinary event would get the wide border. Counts 0, 1, 2 give
    // widths 8, 1, 8, so the border blinks as the counter ticks.
    const bool blink = view_properties_->is_highlighted(event) &&
                       view_properties_->get_highlight_count(event) % 2 == 0;
    return solid_pen(event.get_border_color(), blink ? 8 : 1);
}

void DefaultEventBoxDrawer::draw_border(DrawingSurface& surface, const Rect& box,
                                        const Event& event) const {
    surface.SetPen(border_pen(event));
    surface.SetBrush(transparent_brush());
    surface.DrawRectangle(box);
}

// A missing or refused name gives a default BitmapRef. The test for two dots looks anywhere in the
// name, so "a..b.png" is refused as well.
BitmapRef DefaultEventBoxDrawer::icon(const std::optional<std::string>& name) const {
    // Names come from the settings file: nothing outside the event icon folder.
    if (!name || name->empty() || name->find('/') != std::string::npos ||
        name->find('\\') != std::string::npos || name->find("..") != std::string::npos) {
        return {};
    }
    return BitmapRef::event_icon_file(*name);
}

void DefaultEventBoxDrawer::_draw_background(DrawingSurface& surface, const Rect& box,
                                             const Event& event) {
    surface.SetBrush(solid_brush(event.get_color()));
    surface.SetPen(border_pen(event));
    surface.DrawRectangle(box);
}

void DefaultEventBoxDrawer::_draw_fuzzy_edges(DrawingSurface& surface, const Rect& box,
                                              const Event& event) {
    const BitmapRef fuzzy = icon(view_properties_->fuzzy_icon());
    if (event.get_fuzzy_start()) {
        surface.DrawBitmap(fuzzy, box.x - 4, box.y + 4, true);
    }
    // An event that ends today gets a lock at this same x position from draw_locks, so the fuzzy
    // icon gives way to it.
    if (event.get_fuzzy_end() && !event.get_ends_today()) {
        surface.DrawBitmap(fuzzy, box.x + box.width - 8, box.y + 4, true);
    }
}

// Ending today puts a lock at the right end only; being locked puts one at both ends.
void DefaultEventBoxDrawer::draw_locks(DrawingSurface& surface, const Rect& box,
                                       const Event& event) const {
    const BitmapRef lock = icon(view_properties_->locked_icon());
    if (event.get_ends_today()) {
        surface.DrawBitmap(lock, box.x + box.width - 8, box.y + 3, true);
    }
    if (event.get_locked()) {
        surface.DrawBitmap(lock, box.x - 7, box.y + 3, true);
        surface.DrawBitmap(lock, box.x + box.width - 8, box.y + 3, true);
    }
}

void DefaultEventBoxDrawer::draw_progress(DrawingSurface& surface, const Rect& box,
                                          const Event& event) const {
    const auto progress = event.get_progress();
    // No progress value and a value of 0 both mean that no bar is drawn.
    if (!progress || *progress == 0) {
        return;
    }
    // A hand-edited file can hold any number; the bar stays within the event's extent.
    const double share = static_cast<double>(std::clamp<std::int64_t>(*progress, 0, 100)) / 100;
    std::int64_t full_width = 0;
    std::int64_t x = 0;
    if (event.is_period()) {
        // The bar is measured from the event's extent as the scene calculates it, not from the box
        // passed in. For a non-period event the position depends on the width, so the width must
        // be calculated first.
        full_width = scene_->_calc_width_for_period_event(event);
        x = scene_->_calc_x_pos_for_period_event(event);
    } else {
        full_width = scene_->_calc_width_for_non_period_event(event);
        x = scene_->_calc_x_pos_for_non_period_event(event, full_width);
    }
    const double bar_height = 0.35 * static_cast<double>(box.height);
    const double y = static_cast<double>(box.y + box.height) - bar_height;
    double width = static_cast<double>(full_width) * share;
    double left = static_cast<double>(x);
    // The part left of the canvas is cut off while the right end stays in place. With x -100, full
    // width 400 and progress 50, the width 200 becomes 100 and the bar runs from 0 to 100.
    if (left < 0) {
        width += left;
        left = 0;
    }
    // This cap must follow the cut above: capping first would take the hidden left part off an
    // already shortened bar and end it too early.
    width = std::min(width, static_cast<double>(scene_->width));
    surface.SetBrush(solid_brush(event.get_progress_color()));
    surface.DrawRectangle(Rect(static_cast<std::int64_t>(left), static_cast<std::int64_t>(y),
                               static_cast<std::int64_t>(width),
                               static_cast<std::int64_t>(bar_height)));
}

void DefaultEventBoxDrawer::draw_text(DrawingSurface& surface, const EventRects& rects) const {
    const Rect& text_rect = rects.text_rect;
    if (text_rect.width <= 0) {
        return;
    }
    const Event& event = *rects.event;
    // Black is kept for text outside the box and for events without a category; the category's
    // font colour is used only for text inside the box.
    Color colour = kBlack;
    if (!rects.text_outside_box()) {
        if (const Category* category = event.category_link()) {
            colour = category->get_font_color();
        }
    }
    surface.SetTextForeground(colour);
    // Long text is cut at the text rectangle. The region must be destroyed afterwards, or it would
    // still apply to the later steps.
    surface.SetClippingRegion(text_rect);
    surface.DrawText(scene_->get_event_text(event), text_rect.x, text_rect.y);
    surface.DestroyClippingRegion();
}

void DefaultEventBoxDrawer::draw_marker(DrawingSurface& surface, const Rect& box,
                                        const Event& event) const {
    if (!event.has_balloon_data()) {
        return;
    }
    surface.SetBrush(solid_brush(darken_color(event.get_color(), 0.6)));
    surface.SetPen(transparent_pen());
    // The triangle reaches 10 pixels in from the right edge. In a box 6 pixels wide it would start
    // 4 pixels left of the box, so it is clipped to the box.
    surface.SetClippingRegion(box);
    const std::int64_t right = box.x + box.width;
    surface.DrawPolygon({{right - 10, box.y}, {right, box.y}, {right, box.y + 10}});
    surface.DestroyClippingRegion();
}

void DefaultEventBoxDrawer::draw_selection(DrawingSurface& surface, const Rect& box,
                                           const Event& event) const {
    surface.SetPen(solid_pen(darken_color(event.get_border_color(), 0.7)));
    surface.SetBrush(transparent_brush());
    // The frame lies one pixel inside the box, which leaves the border itself visible; the handles
    // are then drawn over the frame.
    surface.DrawRectangle(box.CloneDeflate(1, 1));
    for (const auto position : {HandlePosition::LEFT_HANDLE, HandlePosition::MIDDLE_HANDLE,
                                HandlePosition::RIGHT_HANDLE}) {
        HandleRect(box, position).draw(surface);
    }
}

}  // namespace chronark
