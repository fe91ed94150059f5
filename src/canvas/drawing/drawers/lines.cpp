/*
 * Draws the straight lines of the time scale and the labels of the minor strips onto the surface
 * of a DefaultDrawingAlgorithm. The three drawers keep a reference to that algorithm and fetch
 * scene, surface and appearance from it at each draw, so it must outlive them. MinorStripDrawer
 * selects its pen once, when it is made, while DividerLine and NowLine select theirs at each draw;
 * the strips must therefore be finished before either of those draws.
 */
#include "canvas/drawing/drawers/lines.h"

#include "calendar/floordiv.h"
#include "calendar/timetype.h"
#include "canvas/appearance.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/drawing/drawers/resources.h"
#include "canvas/drawing/fonts.h"

namespace chronark {
namespace {

// Values of get_time_scale_pos; another value leaves the scale at the scene's divider_y.
constexpr int kTop = 0;
constexpr int kBottom = 2;

}  // namespace

MinorStripDrawer::MinorStripDrawer(const DefaultDrawingAlgorithm& drawer) : drawer_(drawer) {
    Pen pen = get_pen("gray-dashed");
    pen.colour = drawer.appearance().get_minor_strip_divider_line_colour();
    drawer.dc().SetPen(pen);
}

void MinorStripDrawer::draw(const std::string& label, const Time& start, const Time& end) const {
    const ChronarkScene& scene = *drawer_.scene();
    DrawingSurface& dc = drawer_.dc();
    const std::int64_t x_end = scene.x_pos_for_time(end);
    dc.DrawLine(x_end, 0, x_end, scene.height);
    if (!font_) {
        font_ = read_font_or_default(drawer_.appearance().get_minor_strip_font());
    }
    if (scene.minor_strip_is_day()) {
        const bool weekend = scene.is_weekend_day(start);
        const bool special = drawer_.time_type().is_special_day(start);
        // Each flag goes in with its opposite, so on day strips the day alone decides weight and
        // slant, and those of the stored font are overridden.
        use_text_font(with_forced_style(*font_, weekend, !weekend, special, !special), dc);
    } else {
        use_text_font(*font_, dc);
    }
    const Size extent = dc.GetTextExtent(label);
    // Centres the label: between x 100 and 200, a label 40 wide starts at (100 + 200 - 40) / 2 =
    // 130.
    const std::int64_t x = floor_div(scene.x_pos_for_time(start) + x_end - extent.width, 2);
    std::int64_t y = scene.divider_y - extent.height;
    switch (drawer_.appearance().get_time_scale_pos()) {
        case kTop:
            y = extent.height + 1;
            break;
        case kBottom:
            y = scene.height - 2 * extent.height;
            break;
        default:
            break;
    }
    dc.DrawText(label, x, y);
}

void DividerLine::draw() const {
    const ChronarkScene& scene = *drawer_.scene();
    DrawingSurface& dc = drawer_.dc();
    dc.SetPen(get_pen("black-solid"));
    // The line height is measured in whichever font the surface holds at this moment.
    const std::int64_t m = dc.GetTextExtent("M").height;
    std::int64_t y = scene.divider_y;
    switch (drawer_.appearance().get_time_scale_pos()) {
        case kTop:
            y = 2 * m + 2;
            break;
        case kBottom:
            y = scene.height - m;
            break;
        default:
            break;
    }
    dc.DrawLine(0, y, scene.width, y);
}

void NowLine::draw() const {
    const ChronarkScene& scene = *drawer_.scene();
    const std::int64_t x = scene.x_pos_for_time(drawer_.time_type().now());
    if (x <= 0 || x >= scene.width) {
        return;
    }
    DrawingSurface& dc = drawer_.dc();
    dc.SetPen(drawer_.now_pen());
    dc.DrawLine(x, 0, x, scene.height);
    if (drawer_.appearance().get_use_bold_nowline()) {
        dc.DrawLine(x + 1, 0, x + 1, scene.height);
        dc.DrawLine(x - 1, 0, x - 1, scene.height);
    }
}

}  // namespace chronark
