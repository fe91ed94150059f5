/*
 * Paints event lines with their end dots while keeping one pending line per pixel column. A new
 * line either extends the pending one or pushes it out to the surface, and lines of other pens
 * nearby are pushed out first, so that colours overlap in the order they were asked for. What is
 * still pending is painted by finish, which the destructor also calls.
 */
#include "canvas/drawing/drawers/eventlines.h"

#include <algorithm>

namespace chronark {
namespace {

// How far a dot reaches on either side of its x.
constexpr std::int64_t kReach = 4;
// Twice the reach: a line is accepted up to 4 pixels outside the surface, and the columns checked
// around it go 4 further, so each of them has a slot.
constexpr std::int64_t kMargin = 8;

}  // namespace

// One slot per column from -8 to width + 8: a width of 100 gives 117.
EventLines::EventLines(DrawingSurface& surface, std::int64_t width, std::int64_t height)
    : surface_(surface),
      width_(width),
      height_(height),
      held_(static_cast<std::size_t>(std::max<std::int64_t>(width, 0) + 2 * kMargin + 1)) {}

// An exception leaving a destructor would end the program, so it is swallowed here; a caller that
// wants to see a failure calls finish itself.
EventLines::~EventLines() {
    try {
        finish();
    } catch (...) {
        // A failing surface fails the paint already; nothing more to draw.
    }
}

EventLines::Held* EventLines::held(std::int64_t column) {
    if (column < -kMargin || column > width_ + kMargin) {
        return nullptr;
    }
    return &held_[static_cast<std::size_t>(column + kMargin)];
}

void EventLines::use(const Pen& pen, const Brush& brush) {
    surface_.SetPen(pen);
    surface_.SetBrush(brush);
}

void EventLines::count(const Pen& pen, int change) {
    const auto found = std::find_if(held_pens_.begin(), held_pens_.end(),
                                    [&](const auto& counted) { return counted.first == pen; });
    if (found == held_pens_.end()) {
        held_pens_.emplace_back(pen, change);
    } else {
        found->second += change;
    }
}

void EventLines::flush(std::int64_t column) {
    Held* line = held(column);
    if (line == nullptr || !line->any) {
        return;
    }
    // Freed and counted off before drawing, so a line whose drawing throws is not tried again by a
    // later finish.
    line->any = false;
    count(line->pen, -1);
    surface_.SetPen(line->pen);
    surface_.DrawLine(column, line->from, column, line->to);
}

void EventLines::flush_others(std::int64_t first, std::int64_t last, const Pen& pen) {
    // The counts per pen spare the walk over the columns in the common case of a single colour.
    const bool others_held = std::any_of(held_pens_.begin(), held_pens_.end(), [&](const auto& c) {
        return c.second > 0 && !(c.first == pen);
    });
    if (!others_held) {
        return;
    }
    for (std::int64_t column = first; column <= last; ++column) {
        const Held* line = held(column);
        if (line != nullptr && line->any && !(line->pen == pen)) {
            flush(column);
        }
    }
}

void EventLines::add(std::int64_t column, std::int64_t from, std::int64_t to, const Pen& pen) {
    Held* line = held(column);
    if (line == nullptr) {
        return;
    }
    // Only lines that end in the same row and meet are one line; the end row is left out by
    // the surface either way.
    const std::int64_t top = std::min(from, to);
    const std::int64_t bottom = std::max(from, to);
    // Lines from 10 to 50 and from 30 to 50 merge. One from 90 to 50 arrives from the other side
    // and shares only the end row, so it replaces the held line.
    if (line->any && line->pen == pen && line->to == to) {
        const std::int64_t held_top = std::min(line->from, line->to);
        const std::int64_t held_bottom = std::max(line->from, line->to);
        if (top <= held_bottom && bottom >= held_top && (from <= to) == (line->from <= line->to)) {
            // Keeps the start farther from the shared end: the smaller y for a line going down,
            // the larger for one going up.
            line->from = from <= to ? std::min(line->from, from) : std::max(line->from, from);
            return;
        }
    }
    flush(column);
    if (!line->any) {
        held_columns_.push_back(column);
    }
    *line = {true, from, to, pen};
    count(pen, 1);
}

bool EventLines::reaches_surface(std::int64_t from_y, std::int64_t to_y) const {
    // The reach makes room for the dot: a line ending at -4 still counts, one ending at -5 does
    // not.
    return std::max(from_y, to_y) + kReach >= 0 && std::min(from_y, to_y) - kReach <= height_;
}

void EventLines::draw(std::int64_t x, std::int64_t from_y, std::int64_t to_y, bool wide,
                      const Pen& pen, const Brush& brush) {
    if (x + kReach < 0 || x - kReach > width_ || !reaches_surface(from_y, to_y)) {
        return;
    }
    // Far above the surface every start is the same to the picture.
    const std::int64_t from = std::clamp(from_y, -kMargin, height_ + kMargin);
    // Must come before the new line and its dot, or a held line of another pen would later be
    // painted over them.
    flush_others(x - kReach, x + kReach, pen);
    if (wide) {
        for (const std::int64_t dx : {-1, 0, 1}) {
            add(x + dx, from, to_y, pen);
        }
    } else {
        add(x, from, to_y, pen);
    }
    use(pen, brush);
    surface_.DrawCircle(x, to_y, 2);
}

void EventLines::finish() {
    // A column can be listed more than once after being refilled; the repeated flush finds nothing
    // held and returns.
    for (const std::int64_t column : held_columns_) {
        flush(column);
    }
    held_columns_.clear();
}

}  // namespace chronark
