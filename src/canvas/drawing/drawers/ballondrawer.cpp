/*
 * Breaks an event's description into lines that fit, then sizes and paints the balloon around
 * them. draw sets the balloon font on the surface first, because the measuring in break_text and
 * the line height depend on it. The measured text and the icon give the size of the box, and
 * outline, pin, icon and text are all placed relative to the arrow tip at the top middle of the
 * event's box. The filled outline is painted first, so that the rest lies on top of it.
 */
#include "canvas/drawing/drawers/ballondrawer.h"

#include "calendar/floordiv.h"
#include "canvas/appearance.h"
#include "canvas/data/event.h"
#include "canvas/data/icon.h"
#include "canvas/data/textutils.h"
#include "canvas/drawing/fonts.h"
#include "canvas/drawing/scene.h"
#include "canvas/gc.h"
#include "utils/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chronark {
namespace {

constexpr std::int64_t kArrowHeight = 14;
constexpr std::int64_t kArrowBase = 15;
// Leaves room for the arrow: w is then at least 112, so the straight bottom edge runs to a + 75 or
// further, past the foot of the arrow at a + 15.
constexpr std::int64_t kMinInnerWidth = 100;
constexpr Color kBorder{127, 127, 127};
constexpr Color kFill{255, 255, 231};

std::string joined(const std::vector<std::string_view>& words) {
    std::string line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            line += ' ';
        }
        line += words[i];
    }
    return line;
}

// The word cut into pieces of n characters, each but the last followed by "-".
std::vector<std::string> pieces(std::string_view word, std::size_t n) {
    const auto characters = code_points(word);
    if (characters.size() <= n) {
        return {std::string(word)};
    }
    std::vector<std::string> result;
    // n must be at least 1, or start would never advance. Seven characters with n = 3 give "abc-",
    // "def-" and "g", so a piece can be n + 1 characters long.
    for (std::size_t start = 0; start < characters.size(); start += n) {
        std::string piece;
        for (std::size_t i = start; i < std::min(start + n, characters.size()); ++i) {
            piece += characters[i];
        }
        if (start + n < characters.size()) {
            piece += '-';
        }
        result.push_back(std::move(piece));
    }
    return result;
}

// Fills lines greedily, word by word, and appends them to lines.
void break_sentence(std::string_view sentence, DrawingSurface& surface, std::int64_t max_width,
                    std::vector<std::string>& lines) {
    if (surface.GetTextExtent(sentence).width <= max_width) {
        lines.emplace_back(sentence);
        return;
    }
    // The width of "K" stands for that of any character: 200 pixels at 8 each give pieces of 25.
    // Both lower bounds of 1 matter, one against dividing by zero and one for the loop in pieces.
    const std::int64_t k_width = std::max<std::int64_t>(surface.GetTextExtent("K").width, 1);
    const auto n = static_cast<std::size_t>(std::max<std::int64_t>(max_width / k_width, 1));
    std::vector<std::string> words;
    // All words are gathered before the lines are built, since line holds views into these strings
    // and a growing vector would move them.
    for (const auto word : split(sentence, ' ')) {
        for (auto& piece : pieces(word, n)) {
            words.push_back(std::move(piece));
        }
    }
    std::vector<std::string_view> line;
    for (const auto& word : words) {
        line.push_back(word);
        // A word alone on its line is accepted whatever its width, so no empty line is written
        // before a wide one.
        if (line.size() > 1 && surface.GetTextExtent(joined(line) + " ").width > max_width) {
            line.pop_back();
            lines.push_back(joined(line));
            line = {word};
        }
    }
    if (!line.empty()) {
        lines.push_back(joined(line));
    }
}

}  // namespace

// Line breaks in the text are kept: each sentence is wrapped on its own, so words from two of them
// never share a line.
std::vector<std::string> break_text(std::string_view text, DrawingSurface& surface,
                                    std::int64_t max_width) {
    std::vector<std::string> lines;
    for (const auto sentence : split(text, '\n')) {
        break_sentence(sentence, surface, max_width, lines);
    }
    return lines;
}

std::pair<std::shared_ptr<Event>, Rect> BallonDrawer::draw(const Rect& box, bool sticky) {
    set_balloon_text_font(appearance_.get_balloon_font(), surface_);
    const auto icon = event_->get_icon();
    const std::int64_t iw = icon ? std::max(icon->width(), 0) : 0;
    const std::int64_t ih = icon ? std::max(icon->height(), 0) : 0;
    const std::int64_t tip_x = box.x + floor_div(box.width, 2);
    const std::int64_t tip_y = box.y;
    // With a scene 1000 wide and the tip at 500 this is 980 - 500 + 37 - 24 = 493, or 449 beside
    // an icon 32 wide.
    const std::int64_t max_text_width =
        std::max(MIN_TEXT_WIDTH, (scene_.width - SLIDER_WIDTH) - tip_x + ARROW_OFFSET -
                                     2 * BALLOON_RADIUS - (iw > 0 ? iw + BALLOON_RADIUS : 0));
    std::vector<std::string> lines;
    if (const auto description = event_->get_description()) {
        lines = break_text(*description, surface_, max_text_width);
    }
    const std::int64_t line_height = surface_.GetCharHeight();
    std::int64_t inner_width = iw;
    std::int64_t inner_height = ih;
    if (!lines.empty()) {
        const std::int64_t th = static_cast<std::int64_t>(lines.size()) * line_height;
        std::int64_t tw = 0;
        for (const auto& line : lines) {
            tw = std::max(tw, surface_.GetTextExtent(line).width);
        }
        inner_width = iw + (iw > 0 ? BALLOON_RADIUS : 0) + std::min(tw, max_text_width);
        inner_height = std::max(ih, th);
        if (appearance_.get_text_below_icon()) {
            inner_width -= iw;
            inner_height = ih + th;
        }
    }
    inner_width = std::max(inner_width, kMinInnerWidth);

    const std::int64_t w = inner_width + BALLOON_RADIUS;
    const std::int64_t h = inner_height + BALLOON_RADIUS;
    // The tangent adds about 5.1 pixels, cut to whole ones: a tip at 500 gives a = 505.
    const auto a = static_cast<std::int64_t>(static_cast<double>(tip_x) +
                                             kArrowHeight * std::tan(20 * std::numbers::pi / 180));
    const double r = BALLOON_RADIUS;
    const auto d = [](std::int64_t v) { return static_cast<double>(v); };
    {
        const GcHolder gc = create_gc(surface_);
        auto path = gc->CreatePath();
        const double pi = std::numbers::pi;
        // Runs from the tip along the bottom to the left, up, across the top and down the right
        // side. The box spans a - 37 to a - 25 + w, and tip_y - 26 - h to tip_y - 14.
        path->MoveToPoint(d(tip_x), d(tip_y));
        path->AddLineToPoint(d(a), d(tip_y - kArrowHeight));
        path->AddLineToPoint(d(a - 25), d(tip_y - kArrowHeight));
        path->AddArc(d(a - 25), d(tip_y - 26), r, pi / 2, pi, true);
        path->AddLineToPoint(d(a - 37), d(tip_y - kArrowHeight - h));
        path->AddArc(d(a - 25), d(tip_y - kArrowHeight - h), r, pi, 3 * pi / 2, true);
        path->AddLineToPoint(d(a - 37 + w), d(tip_y - 26 - h));
        path->AddArc(d(a - 37 + w), d(tip_y - kArrowHeight - h), r, 3 * pi / 2, 0, true);
        path->AddLineToPoint(d(a - 25 + w), d(tip_y - 26));
        path->AddArc(d(a - 37 + w), d(tip_y - 26), r, 0, pi / 2, true);
        path->AddLineToPoint(d(a + kArrowBase), d(tip_y - kArrowHeight));
        path->AddLineToPoint(d(tip_x), d(tip_y));
        path->CloseSubpath();
        // Half a pixel puts the one-pixel border on pixel centres.
        gc->Translate(0.5, 0.5);
        gc->SetPen(solid_pen(kBorder));
        gc->SetBrush(solid_brush(kFill));
        gc->DrawPath(*path);
        gc->Translate(-0.5, -0.5);
    }
    surface_.DrawBitmap(BitmapRef::icon_file(sticky ? "stickypin.png" : "unstickypin.png"),
                        a - 42 + w, tip_y - 21 - h, true);

    // The content starts one corner radius inside the left and top edges.
    const std::int64_t left = a - 25;
    const std::int64_t top = tip_y - kArrowHeight - h;
    if (icon) {
        surface_.DrawBitmap(BitmapRef::of(*icon), left, top, false);
    }
    std::int64_t x = iw > 0 ? left + iw + BALLOON_RADIUS : left;
    std::int64_t y = top;
    if (appearance_.get_text_below_icon()) {
        x = iw > 0 ? left + BALLOON_RADIUS : left;
        y = ih > 0 ? top + ih + 6 : top;
    }
    for (const auto& line : lines) {
        surface_.DrawText(line, x, y);
        y += line_height;
    }
    // One more than the outline's w + 12 and h + 26, to count both border pixels. For a tip at
    // (500, 300), w = 192 and h = 57 it is (468, 217, 205, 84), whose last row is 300, the tip.
    return {event_, Rect(a - 37, tip_y - 26 - h, w + 13, h + 27)};
}

}  // namespace chronark
