/*
 * Lays out the displayed period: events become box and text rectangles, and the time scale becomes
 * two lists of strip periods. create drives it all: it filters and orders the events, reads facts
 * about each, measures their texts, forms ideal rectangles, places these one after the other so
 * that they do not collide, and fills the strips. The facts, the ideal rectangles and event_data
 * share one index per event. The events are raw pointers into events_from_db, which has to stay in
 * place as long as event_data is used.
 */
#include "canvas/drawing/scene.h"

#include "calendar/floordiv.h"
#include "calendar/timetype.h"
#include "calendar/weekstart.h"
#include "canvas/appearance.h"
#include "canvas/data/base.h"
#include "canvas/data/container.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/columnmax.h"
#include "canvas/drawing/viewproperties.h"
#include "features/experimental/experimentalfeatures.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace chronark {
namespace {

// How far a clipped box may reach past the left and right canvas sides, so that its cut edge falls
// outside the visible part.
constexpr std::int64_t kClipMargin = 8;
// Side in pixels of the square that stands for a short period.
constexpr std::int64_t kSymbolSize = 10;
// Stands for a column range in which nothing has been placed yet.
constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

// Rounds down for negative values too, so half(-5) is -3 and positions left of the canvas round
// the same way as those on it.
std::int64_t half(std::int64_t value) {
    return floor_div(value, 2);
}

// The first and last collision column of a bounding rectangle: two boxes collide when they
// share at least two columns, that is when [x, right - 1] of the one meets that of the other.
std::pair<std::int64_t, std::int64_t> collision_columns(const Rect& bounding) {
    // A box at x 10 with width 20 has its right edge at 29 and takes columns 10 to 28, so a
    // neighbour starting at 29 does not collide with it, while one starting at 28 does.
    return {bounding.x, bounding.right() - 1};
}

// A view without a displayed period falls back to the default period of the document's time type.
TimePeriod displayed_period(const ViewProperties& view, const MemoryDB& db) {
    if (const auto& period = view.get_displayed_period()) {
        return *period;
    }
    return db.get_time_type().get_default_time_period();
}

}  // namespace

// The scene keeps pointers to the database, the view properties and the appearance, so all three
// must outlive it.
ChronarkScene::ChronarkScene(Size size, MemoryDB& db, ViewProperties& view_properties,
                             TextSize text_size, const Appearance& appearance)
    : width(size.width),
      height(size.height),
      divider_y(0),
      metrics_(size.width, size.height, db.get_time_type(), displayed_period(view_properties, db),
               view_properties.divider_position()),
      db_(&db),
      view_properties_(&view_properties),
      text_size_(std::move(text_size)),
      appearance_(&appearance),
      extended_container_strategy_(EXTENDED_CONTAINER_STRATEGY().enabled()) {
    // Taken from the metrics so that both agree on the rounding: a fraction of 0.5 and a height of
    // 301 give 150.5, which goes to the even 150.
    divider_y = metrics_.half_height();
    if (EXTENDED_CONTAINER_HEIGHT().enabled()) {
        // A single space measures the height of one line; containers get that much extra room for
        // their title.
        container_title_height_ = text_size_(" ").height;
    }
}

// Works on unrounded positions, so two times that fall on the same pixel can still have a distance
// above 0.
double ChronarkScene::distance_between_times(const Time& a, const Time& b) const {
    return std::abs(metrics_.calc_exact_x(a) - metrics_.calc_exact_x(b));
}

std::string ChronarkScene::get_event_text(const Event& event) const {
    std::string text;
    append_event_text(event, text);
    return text;
}

bool ChronarkScene::shows_checkmark(const Event& event) const {
    return view_properties_->display_checkmark_on_events_done() && event.get_progress() == 100;
}

// Appends instead of returning, so that create can pack many texts into one string. An event with
// neither check mark nor text leaves the output unchanged.
void ChronarkScene::append_event_text(const Event& event, std::string& out) const {
    if (shows_checkmark(event)) {
        out += "\u2714";
    }
    if (const auto& text = event.record().text) {
        out += *text;
    }
}

bool ChronarkScene::center_text() const {
    return appearance_->get_center_event_texts();
}

bool ChronarkScene::draw_short_period_event_as_symbol_below_divider_line() const {
    return appearance_->get_never_show_period_events_as_point_events();
}

// facts_of asks this before symbols are considered: with both settings on, a period of whatever
// width becomes a period box and none becomes a symbol.
bool ChronarkScene::draw_short_period_event_as_period_event() const {
    return appearance_->get_never_show_period_events_as_point_events() &&
           appearance_->get_text_to_the_left_of_period_events();
}

// Fetches the answer without laying anything out; create takes it over and keeps it, and with it
// the events that event_data points to.
std::shared_ptr<const EventsAnswer> ChronarkScene::query_events() const {
    return std::make_shared<const EventsAnswer>(db_->get_events(metrics_.time_period()));
}

void ChronarkScene::create(std::shared_ptr<const EventsAnswer> events) {
    events_from_db = std::move(events);
    std::vector<Facts> facts;
    // The texts measured together, in the order of their events: mostly the events' own
    // texts, which the answer keeps; those made for drawing go one after the other into
    // made, whose parts the views take once it is complete.
    std::vector<std::string_view> texts;
    std::string made;
    // Place in texts, offset and length of each made text. Offsets are kept because made may move
    // its buffer as it grows, which would leave earlier views dangling.
    std::vector<MadeText> made_at;
    // Whether an end was set for drawing: that can move other events than its own (the span
    // of a container, the siblings a container's strategy shifts).
    bool ends_set = false;
    {
        const std::vector<Event*> ordered =
            ordered_events(view_properties_->filter_events(events_from_db));
        facts.reserve(ordered.size());
        // The batch measurer is optional. Without it texts stays empty and ideal_rects measures
        // each text alone.
        if (text_sizes_) {
            texts.reserve(ordered.size());
        }
        for (Event* event : ordered) {
            // The call stands left of the || on purpose: the other way round, the first event with
            // a set end would keep the later ones from being handled.
            ends_set = handle_ends_today(*event) || ends_set;
            Facts& own = facts.emplace_back(facts_of(*event));
            if (text_sizes_ && sized_by_text(own)) {
                own.measured = true;
                if (const std::string* text = own_measured_text(*event)) {
                    texts.emplace_back(*text);
                } else {
                    const std::size_t begin = made.size();
                    append_measured_text(*event, made);
                    made_at.push_back({texts.size(), begin, made.size() - begin});
                    // An empty view holds the place, so that the sizes still come back in the
                    // order of the events.
                    texts.emplace_back();
                }
            }
        }
    }
    for (const MadeText& text : made_at) {
        texts[text.place] = std::string_view(made).substr(text.begin, text.length);
    }
    made_at = {};
    if (ends_set) {
        // Runs after the last end is set, since an earlier event may depend on a later one. Only
        // is_period and point_x are read again; start_x, end_x and as_period stay as first read.
        for (Facts& f : facts) {
            const TimePeriod period = f.event->get_time_period();
            read_point(f, period, metrics_.calc_x(period.start_time()));
        }
    }
    std::vector<Size> sizes;
    if (!texts.empty()) {
        sizes = text_sizes_(texts);
        // Sizes that do not match the texts are left unused: each text is measured alone.
        if (sizes.size() != texts.size()) {
            sizes = {};
            for (Facts& f : facts) {
                f.measured = false;
            }
        }
    }
    texts = {};
    made = {};
    std::vector<EventRects> ideal;
    ideal.reserve(facts.size());
    // Advances just for facts marked as measured: with A measured, B a symbol and C measured, A
    // takes the first size and C the second. The flags and the sizes must therefore stay in step.
    const Size* next_measured = sizes.data();
    for (const Facts& f : facts) {
        ideal.push_back(ideal_rects(f, f.measured ? next_measured++ : nullptr));
        // After an end was set, the read flags stay false and the line's position is left for its
        // painter to read.
        if (!ends_set) {
            keep_line_facts(f, ideal.back());
        }
    }
    sizes = {};
    place_events(std::move(ideal), facts);
    facts = {};
    fill_strips();
}

// Puts each container directly before its sub-events, because place_events can only put a
// sub-event into a container that already has its place. With S1 and S2 belonging to C, the list
// S1, A, C, S2 becomes A, C, S1, S2. A sub-event whose container is not in the list is dropped.
// Without sub-events the list comes back as it was.
std::vector<Event*> ChronarkScene::ordered_events(std::vector<Event*> visible) const {
    // Sub-events grouped by their container object, in list order.
    std::unordered_map<const Event*, std::vector<Event*>> subevents_of;
    bool subevents = false;
    for (Event* event : visible) {
        if (event->is_subevent()) {
            subevents = true;
            if (const Container* container = event->container_link()) {
                subevents_of[container].push_back(event);
            }
        }
    }
    if (!subevents) {
        return visible;
    }
    std::vector<Event*> ordered;
    ordered.reserve(visible.size());
    for (Event* event : visible) {
        if (event->is_subevent()) {
            continue;
        }
        ordered.push_back(event);
        if (event->is_container()) {
            if (const auto found = subevents_of.find(event); found != subevents_of.end()) {
                ordered.insert(ordered.end(), found->second.begin(), found->second.end());
                // A container object listed twice takes its sub-events only once.
                subevents_of.erase(found);
            }
        }
    }
    return ordered;
}

// Sets the end of an ends-today event to the current time, on the scene's own object. The result
// is true whenever the event carried the flag, even if its period could not be changed, so that
// create reads the points again.
bool ChronarkScene::handle_ends_today(Event& event) const {
    if (!event.get_ends_today()) {
        return false;
    }
    try {
        const Time now = db_->now();
        // An event that starts after now cannot end now: with a start at 14:00 and now at 12:00
        // the flag is cleared and the stored end stays. The flag is then read afresh, so the end
        // is set only if it is still on.
        if (event.get_start_time() > now) {
            event.set_ends_today(false);
        }
        if (event.get_ends_today()) {
            event.set_end_time(now);
        }
    } catch (const std::exception&) {
        // A period the calendar cannot hold up to now: drawn as stored.
    }
    return true;
}

ChronarkScene::Facts ChronarkScene::facts_of(Event& event) const {
    const TimePeriod period = event.get_time_period();
    Facts facts;
    facts.event = &event;
    facts.start_x = metrics_.calc_x(period.start_time());
    // A point event has its end on its start, which makes w below exactly 1.
    facts.end_x = period.is_period() ? metrics_.calc_x(period.end_time()) : facts.start_x;
    // The width of the period as the metrics give it.
    const std::int64_t w = facts.end_x - facts.start_x + 1;
    // A period gets a box of its own below the divider once it is wider than the threshold in
    // pixels, or at once when the appearance asks for it. The same event can thus change its form
    // with the zoom.
    facts.as_period =
        period.is_period() && (draw_short_period_event_as_period_event() || w > period_threshold_);
    facts.container = event.is_container();
    facts.subevent = event.is_subevent();
    facts.milestone = event.is_milestone();
    // Only the width of a point box depends on these, so they are not read for period boxes.
    if (!facts.as_period) {
        facts.has_data = event.has_data();
        facts.icon = event.get_fuzzy() || event.get_locked();
    }
    read_point(facts, period, facts.start_x);
    return facts;
}

// Chooses the x on which a point, a symbol or its line stands. start_x is passed separately
// because on the second reading it comes from the changed period, while facts.start_x still holds
// the first one.
void ChronarkScene::read_point(Facts& facts, const TimePeriod& period, std::int64_t start_x) const {
    facts.is_period = period.is_period();
    const bool to_right = appearance_->get_draw_period_events_to_right();
    if (facts.as_period) {
        // Never drawn as a point.
        facts.point_x = start_x;
    } else if (facts.is_period && (is_symbol(facts.is_period) || !to_right)) {
        // A symbol sits on the middle of its period even when boxes go to the right of their
        // start; other short periods do so only when boxes are centred.
        facts.point_x = metrics_.calc_mean_x(period);
    } else if (to_right) {
        facts.point_x = start_x;
    } else {
        // A point's mean is its start, as the event was first read.
        facts.point_x = facts.start_x;
    }
}

// The event's stored text if it can be measured as it stands, or null if a text has to be made
// because of a check mark or because there is none. The pointer leads into the event's record and
// holds while that text is unchanged.
const std::string* ChronarkScene::own_measured_text(const Event& event) const {
    if (shows_checkmark(event)) {
        return nullptr;
    }
    const auto& text = event.record().text;
    return text && !text->empty() ? &*text : nullptr;
}

void ChronarkScene::append_measured_text(const Event& event, std::string& out) const {
    const std::size_t begin = out.size();
    append_event_text(event, out);
    // Compared with the length at entry, since the output may already hold the texts of other
    // events. An empty text is measured as one space, so its box still gets the height of a line.
    if (out.size() == begin) {
        out += ' ';
    }
}

// Measures one text by itself, made by the same rule as the batch texts, so both ways ask for the
// size of the same string.
Size ChronarkScene::text_size_of(const Event& event) const {
    std::string text;
    append_measured_text(event, text);
    return text_size_(text);
}

bool ChronarkScene::sized_by_text(const Facts& facts) const {
    // A symbol's box does not depend on its text: the text is never measured.
    return facts.as_period || (extended_container_strategy_ && facts.subevent) ||
           !is_symbol(facts.is_period);
}

EventRects ChronarkScene::ideal_rects(const Facts& facts, const Size* measured) const {
    if (!sized_by_text(facts)) {
        // Only a symbol gets here, and its branch in point_rects does not look at the text size.
        return point_rects(facts, Size{});
    }
    const Size text = measured != nullptr ? *measured : text_size_of(*facts.event);
    if (facts.as_period) {
        return period_rects(facts, text);
    }
    if (extended_container_strategy_ && facts.subevent) {
        // A short sub-event under the extended strategy takes the row and left edge of a period
        // box but the width its own text needs, which can reach past its container; place_events
        // widens the container for point sub-events.
        EventRects rects = period_rects(facts, text);
        const std::int64_t w = point_width(facts.has_data, facts.icon, text);
        rects.box_rect.width = w;
        rects.text_rect.width = w;
        return rects;
    }
    return point_rects(facts, text);
}

// The width before clipping, with the same lower bound that period_rects applies.
std::int64_t ChronarkScene::_calc_width_for_period_event(const Event& event) const {
    return std::max(metrics_.calc_width(event.get_time_period()), MIN_W_PERIOD_EVENT);
}

std::int64_t ChronarkScene::_calc_x_pos_for_period_event(const Event& event) const {
    return metrics_.calc_x(event.get_start_time());
}

std::int64_t ChronarkScene::_calc_width_for_non_period_event(const Event& event) const {
    return point_width(event.has_data(), event.get_fuzzy() || event.get_locked(),
                       text_size_of(event));
}

// Here w is the full box width, of which half goes to the left of the mean: mean x 200 and width
// 61 give 200 - 30 = 170.
std::int64_t ChronarkScene::_calc_x_pos_for_non_period_event(const Event& event,
                                                             std::int64_t w) const {
    if (appearance_->get_draw_period_events_to_right()) {
        return metrics_.calc_x(event.get_start_time());
    }
    return metrics_.calc_mean_x(event.get_time_period()) - half(w);
}

// Text with padding on both sides, plus a third of the data indicator, plus a square icon as high
// as the box. With a padding of 3 and an indicator of 9, a text of 40 by 12 gives 46, then 49 with
// data, then 67 with an icon.
std::int64_t ChronarkScene::point_width(bool has_data, bool icon, const Size& text) const {
    std::int64_t w = text.width + 2 * inner_padding_;
    if (has_data) {
        w += floor_div(data_indicator_size_, 3);
    }
    if (icon) {
        w += text.height + 2 * inner_padding_;
    }
    return w;
}

// Cuts the sides without moving the end that stays. On a canvas 150 wide, x -100 with width 300
// becomes x -8 with width 208, still ending at 200; the second step cuts the width to 166, so that
// it ends at 158.
Rect ChronarkScene::clip(Rect rect) const {
    if (rect.x < -kClipMargin) {
        rect.width -= -kClipMargin - rect.x;
        rect.x = -kClipMargin;
    }
    if (rect.x + rect.width > width + kClipMargin) {
        rect.width = width + kClipMargin - rect.x;
    }
    return rect;
}

EventRects ChronarkScene::period_rects(const Facts& facts, const Size& text) const {
    // The lower bound keeps a period visible that covers hardly a pixel.
    const std::int64_t w = std::max(facts.end_x - facts.start_x + 1, MIN_W_PERIOD_EVENT);
    std::int64_t h = text.height + 2 * inner_padding_;
    const std::int64_t x = facts.start_x;
    // A sub-event's y comes from its container when it is placed.
    const std::int64_t y = divider_y + baseline_padding_ + outer_padding_;
    std::int64_t grow = 0;
    if (facts.container) {
        h += container_title_height_;
        // Growing by the padding on each side leaves a margin around the sub-events, which
        // place_events puts at this padding plus the title height below the container's top.
        grow = container_padding_;
    }
    const Rect box = clip(Rect(x, y, w, h));
    Rect text_rect = box.CloneDeflate(inner_padding_, inner_padding_);
    if (appearance_->get_text_to_the_left_of_period_events() && !facts.container &&
        !facts.subevent) {
        // The text ends one inner padding before the box, and further left when an icon stands
        // between them. Containers and sub-events are excluded and keep their text inside the box.
        std::int64_t tx = box.x - text.width - inner_padding_;
        if (facts.event->get_fuzzy_start() || facts.event->get_locked()) {
            tx -= ICON_PADDING;
        }
        text_rect.x = tx;
        text_rect.width = text.width;
    } else if (center_text()) {
        // The text never gets wider than its room in the box. A box at 100 with width 81 and a
        // text of 40 give 100 + 40 - 20 = 120.
        text_rect.width = std::min(text_rect.width, text.width);
        text_rect.x = box.x + half(box.width) - half(text_rect.width);
    }
    return {facts.event, box.CloneInflate(grow, grow), text_rect.CloneInflate(grow, grow),
            outer_padding_};
}

void ChronarkScene::keep_line_facts(const Facts& facts, EventRects& rects) const {
    rects.period_read = true;
    rects.is_period = facts.is_period;
    // The x the facts hold is a period's middle only where it is drawn as a point, centred
    // or as a symbol.
    const bool centred = !appearance_->get_draw_period_events_to_right() || is_symbol(true);
    // A point's x is kept in each case. A period drawn as a box, or at its start, has no middle in
    // point_x, so line_x_read stays false for it.
    if (!facts.is_period || (!facts.as_period && centred)) {
        constexpr std::int64_t kIntRange = std::numeric_limits<std::int32_t>::max();
        rects.line_x_read = true;
        // Clamped before the cast, because a position far off the canvas does not fit into 32
        // bits.
        rects.line_x = static_cast<std::int32_t>(std::clamp(facts.point_x, -kIntRange, kIntRange));
    }
}

// Says nothing about the width of the period: callers first rule out those drawn as period boxes.
bool ChronarkScene::is_symbol(bool is_period) const {
    return draw_short_period_event_as_symbol_below_divider_line() && is_period;
}

EventRects ChronarkScene::point_rects(const Facts& facts, const Size& text) const {
    if (is_symbol(facts.is_period)) {
        // Centred on the point and a little below the divider: point_x 100 gives x 95, and the top
        // lies 5 pixels under the line. The floating flag is stored in the Rect base, so it
        // survives the copy into box_rect and keeps place_events from moving the symbol.
        const FloatingRect box(facts.point_x - kSymbolSize / 2, divider_y + kSymbolSize / 2,
                               kSymbolSize, kSymbolSize);
        return {facts.event, box, FloatingRect(box.CloneDeflate(inner_padding_, inner_padding_)),
                outer_padding_};
    }
    const std::int64_t w = point_width(facts.has_data, facts.icon, text);
    const std::int64_t h = text.height + 2 * inner_padding_;
    if (facts.milestone) {
        const std::int64_t side = h;
        // A square as high as a text line with its padding, centred on the divider and on the
        // start, whatever the setting for drawing to the right.
        const FloatingRect box(facts.start_x - half(side), divider_y - half(h), side, side);
        return {facts.event, box, FloatingRect(box.CloneDeflate(inner_padding_, inner_padding_)),
                outer_padding_};
    }
    const std::int64_t x =
        appearance_->get_draw_period_events_to_right() ? facts.point_x : facts.point_x - half(w);
    // The box ends above the divider by both paddings; colliding boxes are later stacked upward
    // from here.
    const std::int64_t y = divider_y - h - baseline_padding_ - outer_padding_;
    const Rect box = clip(Rect(x, y, w, h));
    return {facts.event, box, box.CloneDeflate(inner_padding_, inner_padding_), outer_padding_};
}

// During placement this finds only containers that already have their place. The pointer leads
// into event_data and is lost when that vector is replaced or resized.
const EventRects* ChronarkScene::container_entry(const Event& container) const {
    const auto found = entry_of_event_.find(&container);
    return found == entry_of_event_.end() ? nullptr : &event_data[found->second];
}

// The map holds positions in event_data, so it has to be rebuilt whenever entries are added,
// removed or reordered. For a container listed twice the first entry counts.
void ChronarkScene::reindex() {
    entry_of_event_.clear();
    for (std::size_t i = 0; i < event_data.size(); ++i) {
        if (event_data[i].event->is_container()) {
            entry_of_event_.emplace(event_data[i].event, i);
        }
    }
}

// Places the entries in list order and does not move an earlier one again. Period boxes stack
// downward from the divider, point boxes upward, and sub-events fill rows inside their container,
// which grows around them. For each stack a range maximum over the columns tells how far it
// reaches where the new box stands, so a box goes past the furthest colliding one even if there is
// a gap nearer to the divider.
void ChronarkScene::place_events(std::vector<EventRects> ideal, const std::vector<Facts>& facts) {
    // Each entry is placed where it stands, after those before it.
    event_data = std::move(ideal);
    // Emptied here and filled as containers are placed, so that a lookup cannot return one still
    // waiting for its position.
    entry_of_event_.clear();

    // Every column a collision range can start or end at: x never changes while placing,
    // and a widened container ends where one of its point sub-events ends.
    std::vector<std::int64_t> columns;
    columns.reserve(2 * event_data.size());
    std::unordered_map<const Event*, std::vector<std::int64_t>> sibling_columns;
    for (std::size_t index = 0; index < event_data.size(); ++index) {
        const EventRects& rects = event_data[index];
        const auto [first, last] = collision_columns(rects.bounding_rect());
        columns.push_back(first);
        columns.push_back(last);
        if (facts[index].subevent) {
            if (const Container* container = rects.event->container_link()) {
                auto& own = sibling_columns[container];
                own.push_back(first);
                own.push_back(last);
            }
        }
    }
    // Entries at or below the divider by their bounding bottom; those above it (boxes that
    // are not floating) by the negated bounding y, so that the largest key is the topmost.
    const ColumnMax<std::int64_t> empty(std::move(columns));
    ColumnMax<std::int64_t> below = empty;
    ColumnMax<std::int64_t> above = empty;
    // Per container, its placed sub-events at or below the divider by (bounding y, -index):
    // the lowest, and the first of equals.
    using SiblingKey = std::pair<std::int64_t, std::int64_t>;
    std::unordered_map<const Event*, ColumnMax<SiblingKey>> siblings;

    // Made at the first use for a container, from the columns of its own sub-events.
    const auto sibling_tree = [&](const Event* container) -> ColumnMax<SiblingKey>& {
        auto tree = siblings.find(container);
        if (tree == siblings.end()) {
            tree = siblings.emplace(container, ColumnMax<SiblingKey>(sibling_columns[container]))
                       .first;
        }
        return tree->second;
    };
    // Enters an entry whose bounding rectangle is given.
    const auto index_bounding = [&](const EventRects& rects, const Rect& bounding) {
        const auto [first, last] = collision_columns(bounding);
        if (bounding.y >= divider_y) {
            // The key is the first free y: a bounding rectangle at y 200 with height 30 enters
            // 230, where the next colliding box can start.
            below.raise(first, last, bounding.y + bounding.height);
        } else if (!rects.box_rect.is_allowed_to_overlap()) {
            // A milestone that straddles the divider is floating and is not entered, so point
            // boxes do not make way for it.
            above.raise(first, last, -bounding.y);
        }
    };
    const auto index_entry = [&](std::size_t index) {
        const EventRects& rects = event_data[index];
        index_bounding(rects, rects.bounding_rect());
    };

    for (std::size_t index = 0; index < event_data.size(); ++index) {
        EventRects& rects = event_data[index];
        const Facts& own = facts[index];
        // Tells which sub-events live inside their container: those drawn as periods, and under
        // the extended strategy the short ones too. Other short sub-events are stacked above the
        // divider like points.
        const bool subevent_rule = own.subevent && (extended_container_strategy_ || own.as_period);
        const Container* container = own.subevent ? own.event->container_link() : nullptr;
        EventRects* container_rects =
            container != nullptr ? const_cast<EventRects*>(container_entry(*container)) : nullptr;
        if (extended_container_strategy_ && own.subevent && !own.is_period && container_rects) {
            const std::int64_t diff =
                rects.bounding_rect().right() - container_rects->box_rect.right();
            if (diff > 0) {
                // If the container ends at 300 and the sub-event at 320, box and text both grow by
                // 20 to the right.
                container_rects->extend_width(diff);
                // Entered again so that boxes placed later also avoid the added columns.
                index_entry(entry_of_event_[container]);
            }
        }
        // Placing moves an entry up or down only: its bounding rectangle keeps its size.
        Rect bounding = rects.bounding_rect();
        // Moves both rectangles and the local copy together; the copy is what gets entered into
        // the stacks at the end of the round.
        const auto move_to = [&](std::int64_t y) {
            rects.set_bounding_y(y);
            bounding.y = y;
        };
        if (rects.box_rect.is_allowed_to_overlap()) {
            // Left where it is.
        } else if (subevent_rule && container_rects) {
            // The first row under the title. The bounding rectangle starts height_padding above
            // the box, so subtracting it puts the box itself exactly at the container's padding
            // and title height.
            move_to(container_rects->box_rect.y + container_padding_ + container_title_height_ -
                    rects.height_padding);
            const auto [first, last] = collision_columns(bounding);
            const SiblingKey lowest = sibling_tree(container).largest(first, last);
            if (lowest != ColumnMax<SiblingKey>::none()) {
                const Rect sibling =
                    event_data[static_cast<std::size_t>(-lowest.second)].bounding_rect();
                // Directly under the lowest colliding sibling: one at y 120 with height 26 puts
                // this entry at 146.
                move_to(sibling.y + sibling.height);
                // A container is made with room for its title and one row as high as its own text,
                // so the check is made for rows below a sibling. With a padding of 5, a box ending
                // at 190 in a container ending at 170 asks for 25 more.
                const std::int64_t excess = rects.box_rect.bottom() + container_padding_ -
                                            container_rects->box_rect.bottom();
                if (excess > 0) {
                    container_rects->extend_box_height(excess);
                    // The new bottom must be known before the next period box is placed, or that
                    // box would land on the grown container. This works because sub-events
                    // directly follow their container in the list.
                    index_entry(entry_of_event_[container]);
                }
            }
        } else if (own.as_period && !own.subevent) {
            const auto [first, last] = collision_columns(bounding);
            const std::int64_t bottom = below.largest(first, last);
            if (bottom != kNone) {
                move_to(bottom);
            }
        } else {
            const auto [first, last] = collision_columns(bounding);
            const std::int64_t top = above.largest(first, last);
            if (top != kNone) {
                // Tops at 50 and 20 are stored as -50 and -20; the larger stands for 20, and a
                // height of 15 puts this entry at y 5, just above that box.
                move_to(-top - bounding.height);
            }
        }
        if (own.container) {
            // Registered only now that its position is final, ahead of its sub-events. emplace
            // keeps the first entry if the container is listed twice.
            entry_of_event_.emplace(rects.event, index);
        }
        index_bounding(rects, bounding);
        if (container != nullptr && bounding.y >= divider_y) {
            const auto [first, last] = collision_columns(bounding);
            // The index is negated so that among siblings at the same y the earliest is the
            // largest key: -3 beats -5.
            sibling_tree(container).raise(first, last,
                                          {bounding.y, -static_cast<std::int64_t>(index)});
        }
    }
}

// Chooses the two strips for the current scale and lists their periods. A missing strip leaves its
// list empty, since both are cleared beforehand.
void ChronarkScene::fill_strips() {
    auto strips = db_->get_time_type().choose_strip(
        metrics_, week_start_from_text(appearance_->get_week_start()));
    major_strip = std::move(strips.major);
    minor_strip = std::move(strips.minor);
    for (Strip* strip : {major_strip.get(), minor_strip.get()}) {
        if (strip) {
            strip->set_skip_s_in_decade_text(view_properties_->skip_s_in_decade_text());
        }
    }
    major_strip_data.clear();
    minor_strip_data.clear();
    if (major_strip) {
        fill_strip(*major_strip, major_strip_data);
    }
    if (minor_strip) {
        fill_strip(*minor_strip, minor_strip_data);
    }
}

// Lists adjoining periods, each starting where the one before it ends. Only the start is tested
// against the displayed end, so the last one may run past it. A canvas 1000 wide allows 4000
// entries, and a width of 0 still allows 4.
void ChronarkScene::fill_strip(const Strip& strip, std::vector<TimePeriod>& data) const {
    // Far zoomed out a strip can be far narrower than a pixel, and on the unbounded axes
    // an increment can stop advancing: a list ends there, or once it holds many more
    // strips than the canvas has pixels.
    const std::size_t limit = static_cast<std::size_t>(4 * std::max<std::int64_t>(width, 1));
    try {
        const TimePeriod& shown = metrics_.time_period();
        Time current = strip.start(shown.start_time());
        while (current < shown.end_time() && data.size() < limit) {
            Time next = strip.increment(current);
            if (!(next > current)) {
                break;
            }
            data.emplace_back(current, next);
            current = std::move(next);
        }
    } catch (const std::exception&) {
        // The list ends where it stands.
    }
}

// Finds the neighbour in stacking order among the entries that collide with the event on its side
// of the divider. It reads the last layout, so create must have run.
std::pair<std::shared_ptr<Event>, int> ChronarkScene::get_closest_overlapping_event(
    const Event& event, bool up) const {
    const EventRects* own = nullptr;
    for (const auto& rects : event_data) {
        // Compared by value, because the caller's event may be a different object from the one in
        // the scene.
        if (*rects.event == event) {
            own = &rects;
            break;
        }
    }
    if (own == nullptr) {
        return {nullptr, FORWARD};
    }
    const Rect box = own->box_rect;
    const bool below = box.y >= divider_y;
    // Later entries lie further from the divider. Moving up therefore means going back in the list
    // below the divider and forward above it; moving down is the reverse.
    const int direction = (up == below) ? BACKWARD : FORWARD;
    const auto [first, last] = collision_columns(box);
    std::vector<const EventRects*> candidates;
    for (const auto& rects : event_data) {
        const Rect bounding = rects.bounding_rect();
        const auto [bfirst, blast] = collision_columns(bounding);
        const bool collides = bfirst <= last && first <= blast;
        if (!collides) {
            continue;
        }
        if (below ? bounding.y >= divider_y
                  : bounding.y < divider_y && !rects.box_rect.is_allowed_to_overlap()) {
            // An event outside containers does not trade places with a sub-event, whose row
            // depends on its container.
            if (rects.event->is_subevent() && !event.is_subevent()) {
                continue;
            }
            candidates.push_back(&rects);
        }
    }
    const auto self = std::find(candidates.begin(), candidates.end(), own);
    // The event can be missing from its own candidates, for instance a floating box above the
    // divider; it then has no neighbour.
    if (self == candidates.end()) {
        return {nullptr, direction};
    }
    if (direction == FORWARD) {
        // Candidates keep the order of event_data, so the next one is the neighbour and the last
        // has none. The handle lets the result outlive the scene.
        return {self + 1 == candidates.end() ? nullptr : ItemArena::handle((*(self + 1))->event),
                direction};
    }
    return {self == candidates.begin() ? nullptr : ItemArena::handle((*(self - 1))->event),
            direction};
}

// Counts what the answer holds but the canvas does not show: events filtered out or dropped, and
// boxes wholly above or below the canvas. Of 12 events with 9 laid out and 7 of those in view, 5
// are hidden. The horizontal position is not tested.
std::int64_t ChronarkScene::get_hidden_event_count() const {
    const auto shown = std::count_if(event_data.begin(), event_data.end(), [this](const auto& r) {
        return r.box_rect.y < height && r.box_rect.y + r.box_rect.height > 0;
    });
    const std::size_t all = events_from_db ? events_from_db->size() : 0;
    return static_cast<std::int64_t>(all) - shown;
}

}  // namespace chronark
