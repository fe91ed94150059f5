/*
 * Connects a chronark database, the view properties and the appearance to the drawing algorithm,
 * and repaints the view when one of them notifies. Most changes end in redraw_chronark, which has
 * the view supply a surface, paints on it through paint and then announces the redraw. Hit tests
 * are answered by the same drawing algorithm, so they refer to what it drew last. A chronark has
 * to be set before there is anything to paint or navigate; until then redraws return at once. An
 * optional timer repaints or moves the displayed period in real time.
 */
#include "canvas/chronarkcanvascontroller.h"

#include "calendar/timetype.h"
#include "canvas/backgrounddrawers/defaultbgdrawer.h"
#include "canvas/canvasgeometry.h"
#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/drawing/drawers/default.h"
#include "canvas/eventboxdrawers/defaulteventboxdrawer.h"
#include "canvas/imagewriter.h"
#include "config/dotfile.h"
#include "features/experimental/experimentalfeatures.h"
#include "general/errors.h"
#include "general/font.h"
#include "general/translation.h"

#include <cstdio>
#include <stdexcept>

namespace chronark {

namespace {

// The height of the surface on which an image export measures the room the boxes need: the
// places of the boxes relative to the divider depend on the width only.
constexpr std::int64_t MEASURING_HEIGHT = 100;

// Takes one value, whose type has to match the pattern because nothing checks it here. Text beyond
// 63 characters is cut off.
std::string formatted(const char* pattern, auto value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

}  // namespace

std::string choice_whole_period() {
    return tr("Whole Chronark");
}

std::string choice_visible_period() {
    return tr("Visible Period");
}

// A null algorithm is replaced by the default one, and either kind gets the default drawers. The
// view stays disabled until set_chronark has loaded a document. The timer may already start here;
// its ticks do nothing while db_ is null.
ChronarkCanvasController::ChronarkCanvasController(
    CanvasView& view, bool debug, std::unique_ptr<DefaultDrawingAlgorithm> drawing_algorithm)
    : view_(view),
      debug_(debug),
      appearance_(std::make_shared<Appearance>()),
      drawing_algorithm_(drawing_algorithm ? std::move(drawing_algorithm)
                                           : std::make_unique<DefaultDrawingAlgorithm>()) {
    appearance_subscription_ = appearance_->listen_for_any([this] { redraw_chronark(); });
    drawing_algorithm_->set_event_box_drawer(std::make_shared<DefaultEventBoxDrawer>());
    drawing_algorithm_->set_background_drawer(std::make_shared<DefaultBackgroundDrawer>());
    view_.PrepareBackground();
    view_.SetDefaultCursor();
    view_.Disable();
    redraw_time_interval_has_changed();
    redraw_time_interval_navigate();
}

// The timer's tick captures this, so it has to stop before the members go away.
ChronarkCanvasController::~ChronarkCanvasController() {
    if (timer_) {
        timer_->stop();
    }
}

const ChronarkScene* ChronarkCanvasController::scene() const {
    return drawing_algorithm_->scene();
}

// Null only ends the subscription: the old appearance stays in use for painting, but its changes
// no longer cause a redraw.
void ChronarkCanvasController::set_appearance(std::shared_ptr<Appearance> appearance) {
    appearance_subscription_.reset();
    if (!appearance) {
        return;
    }
    appearance_ = std::move(appearance);
    appearance_subscription_ = appearance_->listen_for_any([this] { redraw_chronark(); });
    redraw_chronark();
}

// Null detaches the document and disables the view. The database is held by plain pointer, so it
// has to outlive its time here or be replaced by another call first.
void ChronarkCanvasController::set_chronark(MemoryDB* db) {
    db_subscription_.reset();
    if (!db) {
        db_ = nullptr;
        view_.Disable();
        return;
    }
    db_ = db;
    db_subscription_ = db_->listen_for_any([this] { redraw_chronark(); });
    // Loading clears and refills the view properties. With no listener attached, those changes do
    // not each start a repaint of a half-loaded state; the single redraw below shows the result.
    view_properties_subscription_.reset();
    if (!load_view_state()) {
        forget_document();
        return;
    }
    view_properties_subscription_ = view_properties_.listen_for_any([this] { redraw_chronark(); });
    redraw_chronark();
    view_.Enable();
    view_.SetFocus();
}

// Any standard exception while loading is turned into false, which makes set_chronark drop the old
// picture. A document without a stored period starts at its time type's default period, and the
// vertical scroll starts at 0 for each document.
bool ChronarkCanvasController::load_view_state() {
    try {
        view_properties_.clear_db_specific();
        db_->load_view_properties(view_properties_);
        if (!view_properties_.get_displayed_period()) {
            view_properties_.set_displayed_period(db_->get_time_type().get_default_time_period(),
                                                  false);
        }
        view_properties_.set_hscroll_amount(0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Nothing painted from the previous document may be hit-tested or edited any more: its
// scene, balloons and hovered event go, and the view stays disabled until a document loads.
void ChronarkCanvasController::forget_document() {
    view_properties_.clear_db_specific();
    // The replacement algorithm has no scene yet and carries the default drawers, so drawers
    // installed earlier through the setters do not survive this step.
    auto fresh = std::make_unique<DefaultDrawingAlgorithm>();
    fresh->set_event_box_drawer(std::make_shared<DefaultEventBoxDrawer>());
    fresh->set_background_drawer(std::make_shared<DefaultBackgroundDrawer>());
    drawing_algorithm_ = std::move(fresh);
    view_.Disable();
}

const TimeType* ChronarkCanvasController::time_type() const {
    return db_ ? &db_->get_time_type() : nullptr;
}

// Throws rather than returning an empty period, so callers such as navigate can use the result
// directly.
TimePeriod ChronarkCanvasController::time_period() const {
    const auto& period = view_properties_.get_displayed_period();
    if (!db_ || !period) {
        throw ValueError(tr("No chronark set"));
    }
    return *period;
}

bool ChronarkCanvasController::use_extended_vertical_scrolling() const {
    return EXTENDED_VERTICAL_SCROLL_STRATEGY().enabled();
}

void ChronarkCanvasController::set_event_box_drawer(std::shared_ptr<DefaultEventBoxDrawer> drawer) {
    drawing_algorithm_->set_event_box_drawer(std::move(drawer));
}

void ChronarkCanvasController::set_background_drawer(
    std::shared_ptr<DefaultBackgroundDrawer> drawer) {
    drawing_algorithm_->set_background_drawer(std::move(drawer));
}

// The new period is worked out and checked before anything is stored, so a refused step leaves the
// displayed period as it was. A refusal is a ValueError whose text can be shown to the user.
void ChronarkCanvasController::navigate(const PeriodFunction& function) {
    const TimePeriod period = function(time_period());
    const TimeType& type = db_->get_time_type();
    const auto [min_zoom, min_zoom_text] = type.get_min_zoom_delta();
    if (period.delta() < min_zoom) {
        throw ValueError(min_zoom_text);
    }
    // A time type may have no limit at either end, and then that check is skipped. A period that
    // starts exactly at the minimum, or ends exactly at the maximum, is accepted.
    if (const auto min_time = type.get_min_time(); min_time && period.start_time() < *min_time) {
        throw ValueError(tr("Can't scroll more to the left"));
    }
    if (const auto max_time = type.get_max_time(); max_time && period.end_time() > *max_time) {
        throw ValueError(tr("Can't scroll more to the right"));
    }
    view_properties_.set_displayed_period(period, false);
    redraw_chronark();
}

void ChronarkCanvasController::redraw_chronark() {
    if (!db_ || !view_properties_.get_displayed_period()) {
        return;
    }
    // The view gives a percentage and the view properties hold a fraction: 50 becomes 0.5. It is
    // read again on each redraw, so the layout follows the divider.
    view_properties_.set_divider_position(view_.GetDividerPosition() / 100.0);
    view_.RedrawSurface([this](DrawingSurface& surface) { paint(surface); });
    // The new picture is shown: the layout it replaced can go now.
    drawing_algorithm_->release_previous_scene();
    // Posted even when the canvas had no pixels and paint was not called.
    view_.PostChronarkRedrawn();
}

// Returns the step instead of applying it, so the caller can send it through the usual checks.
// Nothing is returned when there is no database, or neither a visible event nor a stored period.
std::optional<PeriodFunction> ChronarkCanvasController::fit_all_events_step() {
    if (!db_) {
        return std::nullopt;
    }
    std::optional<TimePeriod> target;
    const auto span = db_->get_start_and_end_for_all_visible_events(
        [this](const Event& event) { return view_properties_.is_visible(event); });
    if (span) {
        const TimePeriod found(span->first, span->second);
        // A span of zero length, such as one single point event, cannot be zoomed and is passed on
        // as it is.
        target = found.delta().is_zero() ? found : found.zoom(-1);
    } else {
        target = db_->get_displayed_period();
    }
    if (!target) {
        return std::nullopt;
    }
    // A real span replaces whatever is shown. A single instant gives no length to show, so the
    // shown period keeps its own length and is centred there.
    if (!target->delta().is_zero()) {
        return [fitted = *target](const TimePeriod&) { return fitted; };
    }
    return [at = target->start_time()](const TimePeriod& shown) { return shown.center(at); };
}

std::optional<PeriodFunction> ChronarkCanvasController::first_event_step() {
    const auto first = db_ ? db_->get_first_event() : nullptr;
    if (!first) {
        return std::nullopt;
    }
    return [start = first->get_start_time()](const TimePeriod& shown) {
        const Delta length = shown.delta();
        // A small margin is kept before the event: with 24 days shown, the new period starts 1 day
        // before the event and ends 24 days after its start.
        return TimePeriod(start - length / Number(24), start + length);
    };
}

std::optional<PeriodFunction> ChronarkCanvasController::last_event_step() {
    const auto last = db_ ? db_->get_last_event() : nullptr;
    if (!last) {
        return std::nullopt;
    }
    const std::optional<Time> min_time = db_->get_time_type().get_min_time();
    // The end and the minimum time are captured by value, so the step does not depend on the event
    // or the database when it runs later.
    return [end = last->get_end_time(), min_time](const TimePeriod& shown) {
        const Delta length = shown.delta();
        std::optional<Time> start;
        try {
            // Going back one shown length from an early event can leave the range of the time
            // type. The period then starts at the minimum time; without a minimum the error goes
            // on to the caller.
            start = end - length;
        } catch (const ValueError&) {
            if (!min_time) {
                throw;
            }
            start = min_time;
        }
        return TimePeriod(*start, end + length / Number(24));
    };
}

// Runs only from redraw_chronark, which has checked db_. The event font is set before each draw,
// so the appearance decides it. The timer stops before the statistics are written, so they can
// show the time of this very draw.
void ChronarkCanvasController::paint(DrawingSurface& surface) {
    monitoring_.timer_start();
    drawing_algorithm_->set_event_font(appearance_->get_event_font());
    drawing_algorithm_->draw(surface, *db_, view_properties_, *appearance_, fast_draw_);
    monitoring_.timer_end();
    if (debug_) {
        draw_debug_statistics(surface);
    }
    // The fast mode holds for one paint; the next one is a full draw unless the flag is set again.
    fast_draw_ = false;
}

// Without a height, a first pass measures how much room the boxes need above and below the
// divider, and a second pass paints at that size. The image is drawn through the algorithm that
// also serves the canvas, so on success and on failure alike the divider is put back and the
// canvas drawn again.
void ChronarkCanvasController::save_as_image(ImageWriter& writer, std::int64_t width,
                                             std::optional<std::int64_t> height) {
    if (!db_ || !view_properties_.get_displayed_period()) {
        throw ValueError(tr("No chronark set"));
    }
    // The width is checked before a measuring surface is asked for; the final size is checked
    // again once the height is known.
    check_image_size({width, height.value_or(MEASURING_HEIGHT)});
    const double divider = view_properties_.divider_position();
    const auto paint_view = [this](DrawingSurface& surface) {
        drawing_algorithm_->set_event_font(appearance_->get_event_font());
        drawing_algorithm_->draw(surface, *db_, view_properties_, *appearance_);
    };
    try {
        view_properties_.set_divider_position(view_.GetDividerPosition() / 100.0);
        if (!height) {
            std::pair<std::int64_t, std::int64_t> stretches{0, 0};
            writer.measure_dc({width, MEASURING_HEIGHT}, [&](DrawingSurface& surface) {
                drawing_algorithm_->set_event_font(appearance_->get_event_font());
                stretches =
                    drawing_algorithm_->draw_measure(surface, *db_, view_properties_, *appearance_);
            });
            const auto [above, below] = stretches;
            height = above + below;
            // The divider moves so that both sides fit exactly: 300 above and 100 below give a
            // height of 400 and a divider at 0.75.
            view_properties_.set_divider_position(static_cast<double>(above) /
                                                  static_cast<double>(*height));
        }
        check_image_size({width, *height});
        writer.paint_dc({width, *height}, paint_view);
    } catch (...) {
        view_properties_.set_divider_position(divider);
        redraw_chronark();
        throw;
    }
    view_properties_.set_divider_position(divider);
    redraw_chronark();
}

// Called from paint in debug mode only, so image exports are not counted as redraws. The lines
// stand 20 pixels apart near the lower right corner, placed by the size of the view. The casts to
// int match the %d patterns.
void ChronarkCanvasController::draw_debug_statistics(DrawingSurface& surface) {
    monitoring_.count_chronark_redraw();
    surface.SetTextForeground(Color{255, 0, 0});
    surface.SetFont(Font{.point_size = 12, .weight = FONT_WEIGHT_BOLD});
    const Size size = view_.GetSize();
    const auto status = db_->transactions_status();
    const std::int64_t x = size.width - 300;
    surface.DrawText(formatted("Undo buffer size: %d", static_cast<int>(status.history.size())), x,
                     size.height - 100);
    surface.DrawText(formatted("Undo buffer pos: %d", static_cast<int>(status.index)), x,
                     size.height - 80);
    surface.DrawText(formatted("Redraw count: %d", monitoring_.chronark_redraw_count()), x,
                     size.height - 60);
    surface.DrawText(formatted("Last redraw time: %.3f ms", monitoring_.timer_elapsed_ms()), x,
                     size.height - 40);
}

Time ChronarkCanvasController::get_time(std::int64_t x) const {
    // There is no scene before the first draw or after a failed load, so no pixel can be turned
    // into a time.
    if (!scene()) {
        throw ValueError(tr("No chronark set"));
    }
    return drawing_algorithm_->get_time(x);
}

std::optional<std::pair<std::shared_ptr<Event>, Rect>> ChronarkCanvasController::event_with_rect_at(
    std::int64_t x, std::int64_t y) const {
    return drawing_algorithm_->event_with_rect_at(x, y, view_properties_);
}

// Two tests have to succeed: the point lies on an event that event_with_rect_at reports, and x
// falls in one of its handle zones. A point on the box between the zones gives nothing.
std::optional<std::pair<std::shared_ptr<Event>, int>>
ChronarkCanvasController::event_with_hit_info_at(std::int64_t x, std::int64_t y) const {
    const auto hit = event_with_rect_at(x, y);
    if (!hit) {
        return std::nullopt;
    }
    const auto handle = handle_at(hit->second, x);
    if (!handle) {
        return std::nullopt;
    }
    return std::pair{hit->first, *handle};
}

std::shared_ptr<Event> ChronarkCanvasController::event_at(std::int64_t x, std::int64_t y,
                                                          bool alt_down) const {
    return drawing_algorithm_->event_at(x, y, alt_down);
}

// Does not redraw by itself; a repaint depends on the view properties notifying the listener that
// set_chronark attached.
void ChronarkCanvasController::set_selected(const Event& event, bool selected) {
    view_properties_.set_selected(event, selected);
}

void ChronarkCanvasController::clear_selected() {
    view_properties_.clear_selected();
}

void ChronarkCanvasController::select_all_events() {
    view_properties_.select_all_events();
}

bool ChronarkCanvasController::is_selected(const Event& event) const {
    return view_properties_.is_selected(event);
}

void ChronarkCanvasController::set_hovered_event(std::shared_ptr<Event> event) {
    view_properties_.change_hovered_event(std::move(event));
}

std::shared_ptr<Event> ChronarkCanvasController::get_hovered_event() const {
    return view_properties_.hovered_event();
}

void ChronarkCanvasController::set_selection_rect(const Rect& rect) {
    view_properties_.set_selection_rect(rect);
    // Set before the redraw because paint reads the flag and clears it. Dragging a rectangle
    // repaints often, and each of those paints asks for the fast mode.
    fast_draw_ = true;
    redraw_chronark();
}

void ChronarkCanvasController::remove_selection_rect() {
    view_properties_.set_selection_rect(std::nullopt);
    fast_draw_ = true;
    redraw_chronark();
}

int ChronarkCanvasController::get_hscroll_amount() const {
    return view_properties_.hscroll_amount();
}

void ChronarkCanvasController::set_hscroll_amount(int amount) {
    view_properties_.set_hscroll_amount(amount);
}

void ChronarkCanvasController::set_period_selection(const std::optional<TimePeriod>& period) {
    if (period) {
        view_properties_.set_period_selection(std::pair{period->start_time(), period->end_time()});
    } else {
        view_properties_.set_period_selection(std::nullopt);
    }
    redraw_chronark();
}

void ChronarkCanvasController::select_events_in_rect(const Rect& rect) {
    view_properties_.set_all_selected(get_events_in_rect(rect));
}

bool ChronarkCanvasController::event_has_sticky_balloon(const Event& event) const {
    return view_properties_.event_has_sticky_balloon(event);
}

void ChronarkCanvasController::set_event_sticky_balloon(const Event& event, bool sticky) {
    view_properties_.set_event_has_sticky_balloon(event, sticky);
    redraw_chronark();
}

void ChronarkCanvasController::add_highlight(const Event& event, bool clear) {
    view_properties_.add_highlight(event, clear);
}

void ChronarkCanvasController::tick_highlights() {
    view_properties_.tick_highlights(15);
}

bool ChronarkCanvasController::has_higlights() const {
    return view_properties_.has_higlights();
}

std::vector<std::string> ChronarkCanvasController::get_period_choices() const {
    return {choice_whole_period(), choice_visible_period()};
}

// The choice is compared with the translated texts, so it has to be one that get_period_choices
// returned in the same language; other text throws. Both choices apply the filter of the view
// properties, and the visible one then keeps the events overlapping the displayed period, which
// needs a chronark to be set.
std::vector<std::shared_ptr<Event>> ChronarkCanvasController::filter_events(
    std::vector<std::shared_ptr<Event>> events, const std::string& choice) {
    if (choice == choice_whole_period()) {
        return view_properties_.filter_events(std::move(events));
    }
    if (choice != choice_visible_period()) {
        throw std::invalid_argument("unknown period choice: " + choice);
    }
    const TimePeriod shown = time_period();
    std::vector<std::shared_ptr<Event>> visible;
    for (auto& event : view_properties_.filter_events(std::move(events))) {
        if (event->get_time_period().overlaps(shown)) {
            visible.push_back(std::move(event));
        }
    }
    return visible;
}

bool ChronarkCanvasController::event_is_period(const Event& event) const {
    return drawing_algorithm_->event_is_period(event.get_time_period());
}

Time ChronarkCanvasController::snap(const Time& time) const {
    return drawing_algorithm_->snap(time);
}

// The selection is kept as ids, so the events are looked up in the current database on each call.
std::vector<std::shared_ptr<Event>> ChronarkCanvasController::get_selected_events() const {
    if (!db_) {
        return {};
    }
    return db_->find_event_with_ids(view_properties_.get_selected_event_ids());
}

std::vector<std::shared_ptr<Event>> ChronarkCanvasController::get_events_in_rect(
    const Rect& rect) const {
    return drawing_algorithm_->get_events_in_rect(rect);
}

std::int64_t ChronarkCanvasController::get_hidden_event_count() const {
    return drawing_algorithm_->get_hidden_event_count();
}

// The algorithm makes the new font, but paint overwrites its font from the appearance. Storing the
// text there is what keeps the new size beyond the next draw.
std::string ChronarkCanvasController::increment_font_size() {
    std::string font_text = drawing_algorithm_->increment_font_size();
    store_event_font(font_text);
    return font_text;
}

std::string ChronarkCanvasController::decrement_font_size() {
    std::string font_text = drawing_algorithm_->decrement_font_size();
    store_event_font(font_text);
    return font_text;
}

void ChronarkCanvasController::store_event_font(const std::string& font_text) {
    appearance_->set_event_font(font_text);
    // A changed text already redraws through the appearance subscription. This call also covers an
    // unchanged text and a subscription dropped by set_appearance.
    redraw_chronark();
}

std::pair<std::shared_ptr<Event>, int> ChronarkCanvasController::get_closest_overlapping_event(
    const Event& event, bool up) {
    return drawing_algorithm_->get_closest_overlapping_event(event, up);
}

std::shared_ptr<Event> ChronarkCanvasController::balloon_at(std::int64_t x, std::int64_t y) const {
    return drawing_algorithm_->balloon_at(x, y);
}

// Has to be called again whenever the configured interval changes. The old timer is stopped before
// it is released, so two never run together. The interval is in seconds, so 5 starts a timer of
// 5000 milliseconds; 0 or less leaves real-time redraw off.
void ChronarkCanvasController::redraw_time_interval_has_changed() {
    CanvasMainFrame* frame = view_.main_frame();
    if (!frame) {
        return;
    }
    const int interval = frame->config().real_time_redraw_interval();
    if (timer_) {
        timer_->stop();
    }
    timer_.reset();
    if (interval > 0) {
        timer_ = view_.MakeRepeatingTimer([this] { real_time_tick(); });
        timer_->start(interval * 1000);
    }
}

// The setting is copied, so a changed configuration takes effect only after another call. Without
// a main window the present value stays.
void ChronarkCanvasController::redraw_time_interval_navigate() {
    if (CanvasMainFrame* frame = view_.main_frame()) {
        real_time_redraw_navigate_ = frame->config().real_time_redraw_interval_navigate();
    }
}

// Moves the displayed period only when the setting, a main window and a navigation function of the
// time type are all there; in the other cases it just repaints, which still updates anything drawn
// from the current time.
void ChronarkCanvasController::real_time_tick() {
    if (!db_) {
        return;
    }
    CanvasMainFrame* frame = view_.main_frame();
    if (!real_time_redraw_navigate_ || !frame) {
        redraw_chronark();
        return;
    }
    const NavigationFunction step = db_->get_time_type().real_time_navigation_function();
    if (!step) {
        redraw_chronark();
        return;
    }
    // The step goes through the view instead of straight to navigate, so a refusal at the edge of
    // the time range appears in the status line.
    step(frame->navigation_host(), time_period(),
         [this](const PeriodFunction& function) { view_.NavigateWithFunction(function); });
}

}  // namespace chronark
