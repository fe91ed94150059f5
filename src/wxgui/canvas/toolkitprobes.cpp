#include "wxgui/canvas/toolkitprobes.h"

#include "wxgui/canvas/pixelcompositor.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <utility>

namespace chronark {
namespace {

// The toolkit may keep the pointer to a pen's dashes: they live for the run.
wxDash kDashes[] = {2, 2};

wxColour colour_of(const Color& colour) {
    return wxColour(static_cast<unsigned char>(std::clamp(colour.r, 0, 255)),
                    static_cast<unsigned char>(std::clamp(colour.g, 0, 255)),
                    static_cast<unsigned char>(std::clamp(colour.b, 0, 255)));
}

// The sizes probed in each direction: the thinnest, which the toolkit draws otherwise than
// most, and a few larger ones.
constexpr std::array<int, 4> kProbedSizes = {1, 2, 3, 9};
// Each rectangle in a cell of its own, with room around it for anything drawn beside it.
constexpr int kCell = 14;
constexpr int kMargin = 2;

// A 24-bit bitmap of the size with the background colour and a drawing on it.
wxImage drawn_on(int width, int height, const Color& background,
                 const std::function<void(wxMemoryDC&)>& draw) {
    wxBitmap bitmap(width, height, 24);
    if (!bitmap.IsOk()) {
        return {};
    }
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(colour_of(background)));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

// How the toolkit covers the corners of a rectangle with a pen of width 1, drawn in black on
// white, where a pixel of coverage c gets the value 255 - c: the fill's with a pen that
// leaves every pixel as it is, then the outline's without a fill, side by side.
RectangleCorners toolkit_corners() {
    constexpr int kAt = 2;
    constexpr int kSize = 5;
    constexpr int kApart = kSize + 2 * kAt;
    const wxPen unseen(wxColour(0, 0, 0, wxALPHA_TRANSPARENT), 1);
    const wxImage image = drawn_on(2 * kApart, kApart, {255, 255, 255}, [&](wxMemoryDC& dc) {
        dc.SetPen(unseen);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(kAt, kAt, kSize, kSize);
        dc.SetPen(pen_of({{0, 0, 0}, 1, PenStyle::solid}));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(kApart + kAt, kAt, kSize, kSize);
    });
    const auto coverage = [&](int left) {
        constexpr int kLast = kAt + kSize - 1;
        const std::array<std::pair<int, int>, 4> at = {
            {{kAt, kAt}, {kLast, kAt}, {kAt, kLast}, {kLast, kLast}}};
        std::array<std::uint8_t, 4> found{};
        for (std::size_t i = 0; image.IsOk() && i < at.size(); ++i) {
            const int value = image.GetRed(left + at.at(i).first, at.at(i).second);
            found.at(i) = static_cast<std::uint8_t>(255 - value);
        }
        return found;
    };
    return {coverage(0), coverage(kApart)};
}

// The pens and brushes probed: each rectangle is probed with a pen of width 1 or without,
// with a brush or without.
struct ProbedStyle {
    bool pen = false;
    bool brush = false;
};
constexpr std::array<ProbedStyle, 3> kProbedStyles = {{{true, true}, {true, false}, {false, true}}};
constexpr int kProbeWidth = kCell * static_cast<int>(kProbedSizes.size());
constexpr int kProbeHeight = kProbeWidth * static_cast<int>(kProbedStyles.size());

// The rectangles probed, each in a cell of its own, the styles one below the other.
void each_probed_rectangle(
    const std::function<void(const ProbedStyle&, int, int, int, int)>& draw) {
    for (std::size_t style = 0; style < kProbedStyles.size(); ++style) {
        for (std::size_t row = 0; row < kProbedSizes.size(); ++row) {
            for (std::size_t column = 0; column < kProbedSizes.size(); ++column) {
                const int y = static_cast<int>(style) * kProbeWidth + static_cast<int>(row) * kCell;
                draw(kProbedStyles[style], static_cast<int>(column) * kCell + kMargin, y + kMargin,
                     kProbedSizes[column], kProbedSizes[row]);
            }
        }
    }
}

// For each probed style, whether the compositor draws each probed rectangle as the toolkit
// does.
std::array<bool, kProbedStyles.size()> draws_rectangles_as_the_toolkit(
    const RectangleCorners& corners) {
    constexpr Color kBackground{90, 91, 92};
    constexpr Color kOutline{200, 10, 30};
    constexpr Color kFill{20, 180, 240};
    const auto use = [&](wxMemoryDC& dc, const ProbedStyle& style) {
        dc.SetPen(style.pen ? pen_of({kOutline, 1, PenStyle::solid}) : *wxTRANSPARENT_PEN);
        dc.SetBrush(style.brush ? wxBrush(colour_of(kFill)) : *wxTRANSPARENT_BRUSH);
    };
    const wxImage by_toolkit =
        drawn_on(kProbeWidth, kProbeHeight, kBackground, [&](wxMemoryDC& dc) {
            each_probed_rectangle([&](const ProbedStyle& style, int x, int y, int w, int h) {
                use(dc, style);
                dc.DrawRectangle(x, y, w, h);
            });
        });
    bool refused = false;
    const wxImage by_hand = drawn_on(kProbeWidth, kProbeHeight, kBackground, [&](wxMemoryDC& dc) {
        wxGraphicsContext* context = dc.GetGraphicsContext();
        if (context == nullptr ||
            context->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer()) {
            refused = true;
            return;
        }
        PixelCompositor compositor(static_cast<cairo_t*>(context->GetNativeContext()));
        const std::uint32_t outline = opaque_pixel(kOutline.r, kOutline.g, kOutline.b);
        each_probed_rectangle([&](const ProbedStyle& style, int x, int y, int w, int h) {
            const PixelBox box{x, y, x + w, y + h};
            const auto fill =
                style.brush ? std::optional(opaque_pixel(kFill.r, kFill.g, kFill.b)) : std::nullopt;
            const bool drawn = style.pen ? compositor.rectangle(box, fill, outline, corners)
                                         : compositor.rectangle(box, fill);
            if (!drawn) {
                // What the compositor leaves to the toolkit comes out the same.
                compositor.forget();
                use(dc, style);
                dc.DrawRectangle(x, y, w, h);
            }
        });
    });
    std::array<bool, kProbedStyles.size()> same{};
    if (refused || !by_toolkit.IsOk() || !by_hand.IsOk()) {
        return same;
    }
    const std::size_t band = 3 * static_cast<std::size_t>(kProbeWidth) * kProbeWidth;
    for (std::size_t style = 0; style < same.size(); ++style) {
        const unsigned char* toolkit = by_toolkit.GetData() + style * band;
        same.at(style) = std::equal(toolkit, toolkit + band, by_hand.GetData() + style * band);
    }
    return same;
}

}  // namespace

wxPen pen_of(const Pen& pen) {
    if (pen.style == PenStyle::transparent) {
        return *wxTRANSPARENT_PEN;
    }
    wxPen result(colour_of(pen.colour), std::clamp(pen.width, 1, 64), wxPENSTYLE_SOLID);
    if (pen.style == PenStyle::dashed) {
        result.SetStyle(wxPENSTYLE_USER_DASH);
        result.SetDashes(2, kDashes);
        result.SetCap(wxCAP_BUTT);
    }
    return result;
}

// Found by having the toolkit draw it in black on white, where a pixel of coverage c gets the
// value 255 - c.
std::optional<std::vector<std::uint8_t>> dashed_line_rows(int length, bool downwards) {
    constexpr int kColumn = 2;
    constexpr int kTop = 3;
    const int height = length + 2 * kTop + 1;
    const wxImage image = drawn_on(2 * kColumn + 1, height, {255, 255, 255}, [&](wxMemoryDC& dc) {
        dc.SetPen(pen_of({{0, 0, 0}, 1, PenStyle::dashed}));
        const int from = downwards ? kTop : kTop + length;
        const int to = downwards ? kTop + length : kTop;
        dc.DrawLine(kColumn, from, kColumn, to);
    });
    if (!image.IsOk()) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x <= 2 * kColumn; ++x) {
            const int value = image.GetRed(x, y);
            if (value != image.GetGreen(x, y) || value != image.GetBlue(x, y)) {
                return std::nullopt;
            }
            const bool on_line = x == kColumn && y >= kTop && y <= kTop + length;
            if (on_line) {
                rows.push_back(static_cast<std::uint8_t>(255 - value));
            } else if (value != 255) {
                return std::nullopt;
            }
        }
    }
    return rows;
}

std::shared_ptr<const std::vector<std::uint8_t>> remembered_dashed_line_rows(int length,
                                                                             bool downwards) {
    // A few heights of canvases and export surfaces at once.
    constexpr std::size_t kRemembered = 16;
    struct Remembered {
        std::pair<int, bool> key;
        std::shared_ptr<const std::vector<std::uint8_t>> rows;
        std::uint64_t used = 0;
    };
    static std::mutex mutex;
    static std::vector<Remembered> remembered;
    static std::uint64_t uses = 0;
    const std::lock_guard lock(mutex);
    const std::pair key(length, downwards);
    auto found = std::find_if(remembered.begin(), remembered.end(),
                              [&](const Remembered& known) { return known.key == key; });
    if (found == remembered.end()) {
        auto rows = dashed_line_rows(length, downwards);
        Remembered known{
            key,
            rows ? std::make_shared<const std::vector<std::uint8_t>>(std::move(*rows)) : nullptr};
        if (remembered.size() < kRemembered) {
            found = remembered.insert(remembered.end(), std::move(known));
        } else {
            found = std::min_element(
                remembered.begin(), remembered.end(),
                [](const Remembered& a, const Remembered& b) { return a.used < b.used; });
            *found = std::move(known);
        }
    }
    found->used = ++uses;
    return found->rows;
}

const PlainRectangles& plain_rectangles() {
    static const PlainRectangles plain = [] {
        PlainRectangles found;
        const RectangleCorners corners = toolkit_corners();
        const auto same = draws_rectangles_as_the_toolkit(corners);
        if (same[0] && same[1]) {
            found.outlined = corners;
        }
        found.filled = same[2];
        return found;
    }();
    return plain;
}

}  // namespace chronark
