/*
 * Lays out the category legend as a tree of graph objects, moves it to the chosen corner and then
 * paints it. Text is measured first because the box size, row pitch and squares all follow from
 * it.
 */
#include "canvas/drawing/drawers/legenddrawer.h"

#include "canvas/appearance.h"
#include "canvas/data/category.h"
#include "canvas/drawing/fonts.h"
#include "canvas/drawing/scene.h"
#include "canvas/drawing/utils.h"
#include "canvas/drawing/viewproperties.h"

#include <algorithm>

namespace chronark {

GraphObject color_box(std::int64_t text_width, std::int64_t text_height, std::int64_t y,
                      const Category& category) {
    // The square is as high and wide as a text line and starts OP after the widest name, so the
    // squares of all rows line up.
    GraphObject box(text_width + OP, y, text_height, text_height);
    box.set_brush_color(solid_brush(category.get_color()));
    box.set_pen_color(solid_pen(darken_color(category.get_color(), 0.7)));
    return box;
}

void LegendDrawer::draw() {
    // No categories means no box at all, and categories_.front() below relies on this exit.
    if (categories_.empty()) {
        return;
    }
    // Set before measuring, since the extents depend on the font.
    set_legend_text_font(scene_.appearance().get_legend_font(), surface_);
    std::int64_t tw = 0;
    for (const auto& category : categories_) {
        tw = std::max(tw, surface_.GetTextExtent(category->get_name()).width);
    }
    // The first name's height serves for every row.
    const std::int64_t th = surface_.GetTextExtent(categories_.front()->get_name()).height;
    const auto n = static_cast<std::int64_t>(categories_.size());
    // The 2 is OP minus IP. With tw 60 and th 12 the width is 3 + 60 + 5 + 12 + 3 = 83; two rows
    // give a height of 33.
    legend_ = GraphObject(0, 0, tw + th + 3 * IP + 2, n * (th + IP) + IP);
    legend_.set_brush_color(solid_brush({255, 255, 255}));
    legend_.set_pen_color(solid_pen({0, 0, 0}));
    for (std::int64_t i = 0; i < n; ++i) {
        const Category& category = *categories_[static_cast<std::size_t>(i)];
        GraphObject row(0, i * (th + IP), 0, 0, category.get_name());
        row.add_child(color_box(tw, th, i * (th + IP), category));
        row.translate(IP, IP);
        legend_.add_child(std::move(row));
    }
    legend_.translate(OP, OP);
    // Counted from the top left place at (OP, OP): on a width of 800 a legend of 83 moves by 707
    // to x 712 and ends at 795, OP from the edge.
    const std::int64_t x = scene_.width - 2 * OP - legend_.width();
    const std::int64_t y = scene_.height - 2 * OP - legend_.height();
    switch (scene_.view_properties().legend_pos()) {
        case TOP_RIGHT:
            legend_.translate(x, 0);
            break;
        case BOTTOM_RIGHT:
            legend_.translate(x, y);
            break;
        case TOP_LEFT:
            break;
        // Takes BOTTOM_LEFT and also values that are no known corner.
        default:
            legend_.translate(0, y);
            break;
    }
    // The box goes first, as its white fill would cover the rows.
    surface_.SetBrush(legend_.brush_color());
    surface_.SetPen(legend_.pen_color());
    surface_.DrawRectangle(legend_.rect());
    for (const auto& row : legend_.childs()) {
        surface_.DrawText(row.text(), row.point().x, row.point().y);
        const GraphObject& square = row.first_child();
        surface_.SetBrush(square.brush_color());
        surface_.SetPen(square.pen_color());
        surface_.DrawRectangle(square.rect());
    }
}

}  // namespace chronark
