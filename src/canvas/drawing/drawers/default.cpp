/*
 * Paints a whole timeline onto a surface, building the scene anew for each paint. draw copies the
 * appearance into the view and into its own members, lays out the scene from them, and then paints
 * layer upon layer, with a shorter list of layers for a fast draw. The layers share the surface in
 * dc_, which is set only during a paint, and the scene in scene_, which stays after it. Scrolling
 * changes the scene's event rectangles before the first event is painted, so lines, boxes, legend
 * and balloons, and the measuring in draw_measure, work with the scrolled positions.
 */
#include "canvas/drawing/drawers/default.h"

#include "calendar/floordiv.h"
#include "calendar/timetype.h"
#include "canvas/appearance.h"
#include "canvas/backgrounddrawers/defaultbgdrawer.h"
#include "canvas/data/category.h"
#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/drawers/ballondrawer.h"
#include "canvas/drawing/drawers/eventlines.h"
#include "canvas/drawing/drawers/legenddrawer.h"
#include "canvas/drawing/drawers/lines.h"
#include "canvas/drawing/fonts.h"
#include "canvas/drawing/viewproperties.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "features/experimental/experimentalfeatures.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace chronark {
namespace {

constexpr Color kBlack{0, 0, 0};
// How far icons, handles and a blinking border reach beyond an entry's rectangles.
constexpr std::int64_t kPaintMargin = 16;
// The scene of the paint before is kept through the next one only while both read at most
// this many events: two large layouts are never held at once.
constexpr std::size_t kMostEventsBesideKeptScene = 20000;

// A null answer counts as small, and exactly 20000 events may still be kept; 20001 may not.
bool too_many_to_keep_beside(const std::shared_ptr<const EventsAnswer>& events) {
    return events && events->size() > kMostEventsBesideKeptScene;
}

}  // namespace

Font default_event_font() {
    Font font;
    font.point_size = 8;
    return font;
}

// Clears dc_ when a paint ends, also when it ends by an exception, so that the drawer never keeps
// a pointer to a surface it was only lent. Copying is ruled out because a copy's destructor would
// clear dc_ in the middle of a paint.
class DefaultDrawingAlgorithm::PaintScope {
  public:
    explicit PaintScope(DefaultDrawingAlgorithm& drawer) : drawer_(drawer) {}
    ~PaintScope() { drawer_.dc_ = nullptr; }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

  private:
    DefaultDrawingAlgorithm& drawer_;
};

// The colours of major_strip_pen_ and now_pen_ hold only until the first draw, which replaces them
// with those of the appearance.
DefaultDrawingAlgorithm::DefaultDrawingAlgorithm()
    : event_text_font_(default_event_font()),
      red_solid_pen_(solid_pen({255, 0, 0})),
      black_solid_pen_(solid_pen(kBlack)),
      major_strip_pen_(solid_pen({200, 200, 200})),
      now_pen_(solid_pen({200, 0, 0})),
      black_solid_brush_(solid_brush(kBlack)),
      red_solid_brush_(solid_brush({255, 0, 0})),
      lightgrey_solid_brush_(solid_brush({230, 230, 230})) {}

DefaultDrawingAlgorithm::~DefaultDrawingAlgorithm() = default;

std::unique_ptr<Drawer> get_drawer() {
    return std::make_unique<DefaultDrawingAlgorithm>();
}

// The drawer may be null: draw_boxes then returns at once, while the lines of the events are still
// painted.
void DefaultDrawingAlgorithm::set_event_box_drawer(std::shared_ptr<DefaultEventBoxDrawer> drawer) {
    event_box_drawer_ = std::move(drawer);
}

// The drawer may be null: draw then goes straight to the layers.
void DefaultDrawingAlgorithm::set_background_drawer(
    std::shared_ptr<DefaultBackgroundDrawer> drawer) {
    background_drawer_ = std::move(drawer);
}

void DefaultDrawingAlgorithm::set_event_font(std::string_view font_text) {
    event_text_font_ = read_font_or_default(font_text);
}

std::string DefaultDrawingAlgorithm::increment_font_size(int step) {
    event_text_font_.increment(step);
    return event_text_font_.serialize();
}

// A step that would bring the size to zero or below is ignored as a whole: a step of 2 is taken at
// size 3 but not at size 2. The font's text is returned either way.
std::string DefaultDrawingAlgorithm::decrement_font_size(int step) {
    if (event_text_font_.point_size > step) {
        event_text_font_.decrement(step);
    }
    return event_text_font_.serialize();
}

// The scene left in scene_ describes this paint until the next call, and draw_measure reads it
// from there.
void DefaultDrawingAlgorithm::draw(DrawingSurface& surface, MemoryDB& document,
                                   ViewProperties& view_properties, const Appearance& appearance,
                                   bool fast_draw) {
    PaintScope scope(*this);
    fast_draw_ = fast_draw;
    // Must come before build_scene, because the scene is constructed with this view.
    copy_appearance(view_properties, appearance);
    major_strip_pen_.colour = appearance.get_major_strip_divider_line_colour();
    now_pen_.colour = appearance.get_now_line_colour();
    weekend_color_ = appearance.get_weekend_colour();
    bg_color_ = appearance.get_bg_colour();
    colorize_weekends_ = appearance.get_colorize_weekends();
    outer_padding_ = appearance.get_vertical_space_between_events();
    // build_scene dereferences this pointer and uses outer_padding_, so both are set before it
    // runs.
    appearance_ = &appearance;
    dc_ = &surface;
    time_type_ = &document.get_time_type();
    build_scene(surface, document, view_properties);
    if (background_drawer_) {
        background_drawer_->draw(*this, surface, *scene_, document, colorize_weekends_,
                                 weekend_color_, bg_color_);
    }
    if (fast_draw) {
        draw_fast(view_properties);
    } else {
        draw_normal(view_properties);
    }
}

void DefaultDrawingAlgorithm::copy_appearance(ViewProperties& view, const Appearance& appearance) {
    view.set_hide_events_done(appearance.get_hide_events_done());
    view.set_legend_pos(appearance.get_legend_pos());
    view.set_time_scale_pos(appearance.get_time_scale_pos());
    view.set_fuzzy_icon(appearance.get_fuzzy_icon());
    view.set_locked_icon(appearance.get_locked_icon());
    view.set_hyperlink_icon(appearance.get_hyperlink_icon());
    view.set_skip_s_in_decade_text(appearance.get_skip_s_in_decade_text());
    view.set_display_checkmark_on_events_done(appearance.get_display_checkmark_on_events_done());
    view.set_milestone_as_circle(appearance.get_milestone_as_circle());
}

// Replaces scene_ by a new layout and holds the old one in previous_scene_ meanwhile. scene_ is
// null until the last line, so an exception on the way leaves no half-built scene there.
void DefaultDrawingAlgorithm::build_scene(DrawingSurface& surface, MemoryDB& document,
                                          ViewProperties& view) {
    previous_scene_ = std::move(scene_);
    if (previous_scene_ && too_many_to_keep_beside(previous_scene_->events_from_db)) {
        previous_scene_.reset();
    }
    // The measuring functions below are handed to the scene, which outlives this call. They hold
    // their own copy of the font, so a later change of the event font does not reach them, but the
    // surface only by reference, so they may be called only while it exists.
    const Font font = event_text_font_;
    auto scene = std::make_unique<ChronarkScene>(
        surface.size(), document, view,
        [&surface, font](const std::string& text) {
            // The font is set at every measurement, because the surface may have been given
            // another one since.
            surface.SetFont(font);
            return surface.GetTextExtent(text);
        },
        *appearance_);
    scene->set_outer_padding(outer_padding_);
    scene->set_inner_padding(INNER_PADDING);
    scene->set_period_threshold(PERIOD_THRESHOLD);
    scene->set_data_indicator_size(DATA_INDICATOR_SIZE);
    scene->set_text_sizes([&surface, font](const std::vector<std::string_view>& texts) {
        surface.SetFont(font);
        return surface.GetTextExtents(texts);
    });
    // The events are read ahead of the layout so that their number is known in time: when there
    // are too many, the old scene is freed before create builds the large new one.
    auto events = scene->query_events();
    if (too_many_to_keep_beside(events)) {
        previous_scene_.reset();
    }
    scene->create(std::move(events));
    scene_ = std::move(scene);
}

// The order is the stacking: each layer covers those before it, so the period selection lies
// beneath the strips and the balloons lie over everything. draw_events also has to run before the
// legend and the balloons, since it drops the events that were scrolled away.
void DefaultDrawingAlgorithm::draw_normal(ViewProperties& view) {
    draw_period_selection(view);
    draw_major_strips();
    draw_minor_strips();
    DividerLine(*this).draw();
    NowLine(*this).draw();
    draw_events(view);
    draw_legend();
    draw_balloons(view);
}

// Leaves out the period selection, major strips, now line, legend and balloons. The selection
// rectangle comes last, with a transparent brush, so that the events inside it stay visible.
void DefaultDrawingAlgorithm::draw_fast(ViewProperties& view) {
    draw_minor_strips();
    DividerLine(*this).draw();
    draw_events(view);
    if (const auto& rect = view.selection_rect()) {
        dc_->SetPen(black_solid_pen_);
        dc_->SetBrush(transparent_brush());
        dc_->DrawRectangle(*rect);
    }
}

void DefaultDrawingAlgorithm::draw_period_selection(const ViewProperties& view) {
    const auto& selection = view.period_selection();
    if (!selection) {
        return;
    }
    const std::int64_t start_x = scene_->x_pos_for_time(selection->first);
    const std::int64_t end_x = scene_->x_pos_for_time(selection->second);
    dc_->SetBrush(lightgrey_solid_brush_);
    dc_->SetPen(transparent_pen());
    // The added 1 includes the end column: a selection from 100 to 150 is 51 pixels wide, and one
    // that starts and ends at the same pixel still shows as one column.
    dc_->DrawRectangle(Rect(start_x, 0, end_x - start_x + 1, scene_->height));
}

void DefaultDrawingAlgorithm::draw_major_strips() {
    // Set before the first label is measured, since the choice between level and upright labels
    // depends on this font.
    set_major_strip_text_font(appearance_->get_major_strip_font(), *dc_);
    dc_->SetPen(major_strip_pen_);
    use_major_strip_vertical_label_ = false;
    if (!scene_->major_strip || scene_->major_strip_data.empty()) {
        return;
    }
    const Strip& strip = *scene_->major_strip;
    const TimePeriod& first = scene_->major_strip_data.front();
    const Size first_label = dc_->GetTextExtent(strip.label(first.start_time(), true));
    // The first period decides for the whole strip, so that its labels all run the same way. A
    // label 60 pixels wide needs a period of at least 65; at 64 they are turned.
    use_major_strip_vertical_label_ = scene_->width_of_period(first) < first_label.width + 5;
    for (const auto& period : scene_->major_strip_data) {
        const std::int64_t x = scene_->x_pos_for_time(period.end_time());
        dc_->DrawLine(x, 0, x, scene_->height);
        draw_major_label(period, strip.label(period.start_time(), true));
    }
}

// Centres the label on its period, then shifts it to stay on the surface as long as the period has
// room for it. Relies on the font and the direction chosen in draw_major_strips.
void DefaultDrawingAlgorithm::draw_major_label(const TimePeriod& period, const std::string& label) {
    const Size extent = dc_->GetTextExtent(label);
    const std::int64_t middle = scene_->x_pos_for_time(period.mean_time());
    if (use_major_strip_vertical_label_) {
        // Adding half the text height centres the turned label on the middle of the period.
        dc_->DrawRotatedText(label, middle + floor_div(extent.height, 2), INNER_PADDING, -90);
        return;
    }
    const std::int64_t end_x = scene_->x_pos_for_time(period.end_time());
    std::int64_t x = middle - floor_div(extent.width, 2);
    if (x - INNER_PADDING < 0) {
        x = INNER_PADDING;
        if (x + extent.width + INNER_PADDING > end_x) {
            // The period's end wins over the surface's edge, so the label leaves together with its
            // period. For a period ending at 50, a label 60 wide starts at -10 less the padding.
            x = end_x - extent.width - INNER_PADDING;
        }
    } else if (x + extent.width + INNER_PADDING > scene_->width) {
        x = scene_->width - extent.width - INNER_PADDING;
        const std::int64_t start_x = scene_->x_pos_for_time(period.start_time());
        // The mirror case at the right edge: the label never starts before its own period, even if
        // its end is then cut off.
        if (x < start_x + INNER_PADDING) {
            x = start_x + INNER_PADDING;
        }
    }
    dc_->DrawText(label, x, INNER_PADDING);
}

void DefaultDrawingAlgorithm::draw_minor_strips() {
    const MinorStripDrawer drawer(*this);
    if (!scene_->minor_strip) {
        return;
    }
    for (const auto& period : scene_->minor_strip_data) {
        drawer.draw(scene_->minor_strip->label(period.start_time(), false), period.start_time(),
                    period.end_time());
    }
}

// Scrolling comes first because it changes the rectangles the other two read. Boxes follow lines,
// so that a line passing behind a box is covered by it.
void DefaultDrawingAlgorithm::draw_events(const ViewProperties& view) {
    apply_scroll(view);
    draw_lines(view);
    draw_boxes(view);
}

// Moves the events above and below the divider in opposite directions by the same amount, and
// removes those that come too close to it. The scene is built anew for each paint, so the shifts
// do not add up from one paint to the next.
void DefaultDrawingAlgorithm::apply_scroll(const ViewProperties& view) {
    const std::int64_t amount = view.hscroll_amount();
    if (amount == 0) {
        return;
    }
    const std::int64_t divider = scene_->divider_y;
    std::vector<EventRects> kept;
    for (auto& rects : scene_->event_data) {
        const std::int64_t h = rects.box_rect.height;
        if (rects.box_rect.y < divider) {
            rects.move_y(amount);
            // Kept only while the whole box is above the divider. With the divider at 300 and a
            // height of 20, a box at 275 stays and one at 280 goes.
            if (rects.box_rect.y < divider - h) {
                kept.push_back(std::move(rects));
            }
        } else {
            rects.move_y(-amount);
            // Below the divider the box must start more than its own height away: with the same
            // numbers 325 stays and 320 goes.
            if (rects.box_rect.y > divider + h) {
                kept.push_back(std::move(rects));
            }
        }
    }
    scene_->event_data = std::move(kept);
    // The entries now sit at other positions in a new vector, so this has to run before draw_lines
    // looks up containers with container_entry.
    scene_->reindex();
}

// Draws the line from each event's box down to the divider, or to the container for a subevent.
// Milestones get none, nor do period events at or below the divider.
void DefaultDrawingAlgorithm::draw_lines(const ViewProperties& view) {
    EventLines lines(*dc_, scene_->width, scene_->height);
    const bool to_right = appearance_->get_draw_period_events_to_right();
    for (const auto& rects : scene_->event_data) {
        const Event& event = *rects.event;
        if (event.is_milestone()) {
            continue;
        }
        // The event makes its period anew at every ask: it is asked once, and only where the
        // layout did not read what the line needs.
        std::optional<TimePeriod> time_period;
        const auto read_period = [&]() -> const TimePeriod& {
            if (!time_period) {
                time_period = event.get_time_period();
            }
            return *time_period;
        };
        const bool period = rects.period_read ? rects.is_period : read_period().is_period();
        if (period && rects.box_rect.y >= scene_->divider_y) {
            continue;
        }
        std::int64_t end_y = scene_->divider_y;
        if (event.is_subevent()) {
            if (const auto container = event.get_container()) {
                // The line stops one pixel above the container's box: a container at 180 gives
                // 179. When the container has no entry in the scene, the line runs to the divider
                // instead.
                if (const EventRects* entry = scene_->container_entry(*container)) {
                    end_y = entry->box_rect.y - 1;
                }
            }
        }
        const std::int64_t from_y = rects.box_rect.y + rects.box_rect.height;
        // Tested before x is worked out, so that a line off the surface does not cost a request
        // for the event's period.
        if (!lines.reaches_surface(from_y, end_y)) {
            continue;
        }
        // A point's mean time is its start.
        std::int64_t x = rects.box_rect.x;
        // With lines to the right, the box's left edge is used, one pixel further in for a period
        // event. Otherwise the position read by the layout is preferred to computing it again.
        if (to_right) {
            x += period ? 1 : 0;
        } else if (rects.line_x_read) {
            x = rects.line_x;
        } else {
            x = period ? scene_->metrics().calc_mean_x(read_period())
                       : scene_->x_pos_for_time(read_period().start_time());
        }
        const bool selected = view.is_selected(event);
        lines.draw(x, from_y, end_y, period, selected ? red_solid_pen_ : black_solid_pen_,
                   selected ? red_solid_brush_ : black_solid_brush_);
    }
}

// On a surface 1000 wide, a box 10 wide at -20 still counts, as its margin reaches column 5, while
// one at -30 ends at -5 and does not. On the other side 1015 is the last position that counts.
bool DefaultDrawingAlgorithm::reaches_surface(const EventRects& rects) const {
    // The bounding rectangle grown by the margin, met with the surface, one axis at a time.
    const auto reaches = [](std::int64_t position, std::int64_t size, std::int64_t extent) {
        if (size < -2 * kPaintMargin) {
            return false;
        }
        const std::int64_t last = position + size + kPaintMargin - 1;
        return std::min(last, extent - 1) - std::max<std::int64_t>(position - kPaintMargin, 0) >= 0;
    };
    const Rect bounds = rects.bounding_rect();
    return reaches(bounds.x, bounds.width, scene_->width) &&
           reaches(bounds.y, bounds.height, scene_->height);
}

void DefaultDrawingAlgorithm::draw_boxes(const ViewProperties& view) {
    if (!event_box_drawer_) {
        return;
    }
    // Asked once for all events, not for each box.
    const bool time_marks = EXTENDED_CONTAINER_STRATEGY().enabled();
    for (const auto& rects : scene_->event_data) {
        if (!reaches_surface(rects)) {
            continue;
        }
        // Set again for each box, so that a font chosen while drawing one box does not carry over
        // to the next.
        dc_->SetFont(event_text_font_);
        event_box_drawer_->draw(*dc_, *scene_, rects, view);
        // Marks the time of a point event inside a container with a small upward arrow. For a box
        // at (100, 50) the tip is at (100, 45), with a stem down to the box and sides ending at
        // (95, 49) and (105, 49). The pen is put back afterwards.
        if (time_marks && rects.event->is_subevent() && !rects.event->is_period()) {
            const Pen previous = dc_->GetPen();
            dc_->SetPen(black_solid_pen_);
            const std::int64_t x = rects.box_rect.x;
            const std::int64_t y = rects.box_rect.y;
            dc_->DrawLine(x, y - 5, x, y);
            dc_->DrawLine(x, y - 5, x - 5, y - 1);
            dc_->DrawLine(x, y - 5, x + 5, y - 1);
            dc_->SetPen(previous);
        }
    }
}

// Lists the categories of the events in the scene, each once. The object's address settles the
// frequent repeats cheaply; only a new object is compared by value, and only with those of the
// same id.
void DefaultDrawingAlgorithm::draw_legend() {
    if (!appearance_->get_legend_visible()) {
        return;
    }
    // The first of equal categories, found among those of the same id.
    std::unordered_map<Id, std::vector<const Category*>> seen;
    // The category objects met already: most events share a few.
    std::unordered_set<const Category*> met;
    std::vector<std::shared_ptr<Category>> categories;
    for (const auto& rects : scene_->event_data) {
        const Category* category = rects.event->category_link();
        if (category == nullptr || !met.insert(category).second) {
            continue;
        }
        // Categories without an id share the entry for 0, where the comparison by value still
        // tells them apart.
        auto& same_id = seen[category->get_id().value_or(0)];
        const bool known = std::any_of(same_id.begin(), same_id.end(),
                                       [&](const Category* c) { return *c == *category; });
        if (!known) {
            same_id.push_back(category);
            categories.push_back(rects.event->get_category());
        }
    }
    if (categories.empty()) {
        return;
    }
    LegendDrawer(*dc_, *scene_, sort_categories(std::move(categories))).draw();
}

// Paints the balloons and records each event with its rectangle in balloon_data_, in painting
// order. The list is emptied before the early return, so that no rectangle remains from an earlier
// paint when no balloon is shown.
void DefaultDrawingAlgorithm::draw_balloons(const ViewProperties& view) {
    balloon_data_.clear();
    dc_->SetTextForeground(kBlack);
    // Only the hovered event and those with a pinned balloon have one.
    if (!view.hovered_event() && view.sticky_balloon_event_ids().empty()) {
        return;
    }
    // Points into event_data, which must not change before the balloon is painted after the loop.
    const EventRects* hovered = nullptr;
    for (const auto& rects : scene_->event_data) {
        const Event& event = *rects.event;
        if (!event.has_balloon_data()) {
            continue;
        }
        const bool sticky = view.event_has_sticky_balloon(event);
        const bool is_hovered = view.event_is_hovered(event);
        if (is_hovered || sticky) {
            balloon_data_.push_back(
                BallonDrawer(*dc_, *scene_, *appearance_, ItemArena::handle(rects.event))
                    .draw(rects.box_rect, sticky));
        }
        if (is_hovered && !sticky) {
            hovered = &rects;
        }
    }
    // The hovered event's balloon is painted once more at the end, so that it lies above pinned
    // ones that came later in the loop. A hovered event whose balloon is pinned keeps its place in
    // the order.
    if (hovered != nullptr) {
        balloon_data_.push_back(
            BallonDrawer(*dc_, *scene_, *appearance_, ItemArena::handle(hovered->event))
                .draw(hovered->box_rect, false));
    }
}

// Paints first and then measures how far the boxes reach from the divider, as the pair of the
// heights above and below it.
std::pair<std::int64_t, std::int64_t> DefaultDrawingAlgorithm::draw_measure(
    DrawingSurface& surface, MemoryDB& document, ViewProperties& view_properties,
    const Appearance& appearance) {
    draw(surface, document, view_properties, appearance);
    std::int64_t above = 0;
    std::int64_t below = 0;
    const std::int64_t divider = scene_->divider_y;
    for (const auto& rects : scene_->event_data) {
        const Rect& box = rects.box_rect;
        if (box.y < divider) {
            // With the divider at 300, a box starting at 220 reaches 80 above; one at 330 with a
            // height of 20 has its last row at 349 and reaches 49 below.
            above = std::max(above, divider - box.y);
        } else {
            below = std::max(below, box.y + box.height - 1 - divider);
        }
    }
    // Added to both sides even when there are no events, so the result is then the padding alone.
    const std::int64_t padding = 2 * scene_->get_baseline_padding();
    return {above + padding, below + padding};
}

}  // namespace chronark
