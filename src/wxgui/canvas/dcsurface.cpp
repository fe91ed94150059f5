/*
 * Draws on a wxDC, choosing for each shape between writing pixels by hand through a
 * PixelCompositor, shaping text with a PangoRunPainter, and the toolkit's own calls. Drawing calls
 * first deal with a picture left over from an earlier paint, then try the way by hand where there
 * is one, and fall back to the toolkit after drawn_by_toolkit has applied a waiting clip and told
 * the compositor to forget what it knew. The pen, brush, font and text colour last set are
 * remembered to skip repeated settings and to decide what can be drawn by hand. The graphics
 * context handed out can change the same pen and brush, so it marks them as unknown.
 */
#include "wxgui/canvas/dcsurface.h"

#include "canvas/data/icon.h"
#include "config/paths.h"
#include "wxgui/canvas/fontcache.h"
#include "wxgui/canvas/pangorunpainter.h"
#include "wxgui/canvas/pixelcompositor.h"
#include "wxgui/canvas/toolkitprobes.h"
#include "wxgui/utils/bitmaps.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace chronark {
namespace {

// Far enough off any surface that clamping changes nothing visible, near enough for the
// toolkit's int coordinates and its drawing back end.
constexpr std::int64_t kFar = 1 << 22;

// The limit is 4194304, so 5000000 becomes 4194304 and the cast to int cannot overflow.
int clamped(std::int64_t value) {
    return static_cast<int>(std::clamp(value, -kFar, kFar));
}

// Clamped before the narrowing cast, which would wrap: 300 becomes 255 and not 44.
wxColour colour_of(const Color& colour) {
    return wxColour(static_cast<unsigned char>(std::clamp(colour.r, 0, 255)),
                    static_cast<unsigned char>(std::clamp(colour.g, 0, 255)),
                    static_cast<unsigned char>(std::clamp(colour.b, 0, 255)));
}

wxColour colour_of(const RgbaColour& colour) {
    return wxColour(static_cast<unsigned char>(std::clamp(colour.r, 0, 255)),
                    static_cast<unsigned char>(std::clamp(colour.g, 0, 255)),
                    static_cast<unsigned char>(std::clamp(colour.b, 0, 255)),
                    static_cast<unsigned char>(std::clamp(colour.a, 0, 255)));
}

// The pixel of an opaque colour in the images the toolkit draws on.
std::uint32_t pixel_of(const Color& colour) {
    return opaque_pixel(std::clamp(colour.r, 0, 255), std::clamp(colour.g, 0, 255),
                        std::clamp(colour.b, 0, 255));
}

// The colour of a pen that draws lines of width 1 without dashes, which the surface may draw
// by hand.
std::optional<std::uint32_t> thin_solid(const Pen& pen) {
    // A width of 0 or less counts as 1, so such a pen is thin too.
    if (pen.style != PenStyle::solid || std::clamp(pen.width, 1, 64) != 1) {
        return std::nullopt;
    }
    return pixel_of(pen.colour);
}

// The colour a brush fills with, none for a transparent one.
std::optional<std::uint32_t> fill_of(const Brush& brush) {
    return brush.transparent ? std::nullopt : std::optional(pixel_of(brush.colour));
}

// The colour of a dashed pen of width 1.
std::optional<std::uint32_t> thin_dashed(const Pen& pen) {
    if (pen.style != PenStyle::dashed || std::clamp(pen.width, 1, 64) != 1) {
        return std::nullopt;
    }
    return pixel_of(pen.colour);
}

// The longest dashed line whose pixels are found by hand.
constexpr std::int64_t kLongestHandDashedLine = 4096;

wxBrush brush_of(const Brush& brush) {
    return brush.transparent ? *wxTRANSPARENT_BRUSH : wxBrush(colour_of(brush.colour));
}

// East has no return of its own: it leaves the switch and shares the last line with a value
// outside the enumeration.
wxDirection direction_of(GradientDirection direction) {
    switch (direction) {
        case GradientDirection::west:
            return wxWEST;
        case GradientDirection::north:
            return wxNORTH;
        case GradientDirection::south:
            return wxSOUTH;
        case GradientDirection::east:
            break;
    }
    return wxEAST;
}

// The rectangle with its edges clamped; nothing when it is empty.
std::optional<wxRect> wx_rect(const Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0) {
        return std::nullopt;
    }
    // The edges are clamped, not the width, so that the edge still in range stays where it is.
    // With x -5000000 and width 5000100 the edges become -4194304 and 100. A rectangle wholly past
    // the limit has both edges on it and counts as empty.
    const int x1 = clamped(rect.x);
    const int y1 = clamped(rect.y);
    const int x2 = clamped(rect.x + rect.width);
    const int y2 = clamped(rect.y + rect.height);
    if (x2 <= x1 || y2 <= y1) {
        return std::nullopt;
    }
    return wxRect(x1, y1, x2 - x1, y2 - y1);
}

// The length is passed along, since a string_view need not end in a null character.
wxString wx_text(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

wxBitmap missing_bitmap() {
    return wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_MENU);
}

// The event's own icon; the missing-image picture when it does not decode.
wxBitmap decode_icon(const Icon& icon) {
    const auto image = decode_icon_image(icon);
    return image ? wxBitmap(*image) : missing_bitmap();
}

// Every bitmap looked up, for the whole run; a file that is missing stays missing.
class BitmapCache {
  public:
    static BitmapCache& instance() {
        static BitmapCache cache;
        return cache;
    }

    // The lock is held for the whole lookup, loading included, so the private methods below touch
    // the maps without locking and must be called from here only. The bitmap returned shares its
    // data with the cached one by reference counting.
    wxBitmap get(const BitmapRef& ref) {
        std::lock_guard lock(mutex_);
        switch (ref.kind) {
            case BitmapRef::Kind::event_icon_file:
                return file(resource_dir(EVENT_ICONS_DIR) / ref.name, ref.name);
            case BitmapRef::Kind::icon_file:
                return file(resource_dir(ICONS_DIR) / ref.name, ref.name);
            case BitmapRef::Kind::icon:
                return ref.icon != nullptr ? own_icon(*ref.icon) : missing();
            case BitmapRef::Kind::missing:
                break;
        }
        return missing();
    }

  private:
    wxBitmap file(const std::filesystem::path& path, const std::string& name) {
        // Only a plain name directly in the directory is looked up: an empty one, "a/b.png" or
        // "a..b.png" gets the missing-image picture without touching the disk.
        if (name.empty() || name.find('/') != std::string::npos ||
            name.find("..") != std::string::npos) {
            return missing();
        }
        const std::string key = path.string();
        auto found = files_.find(key);
        if (found == files_.end()) {
            found = files_.emplace(key, load_bitmap(path)).first;
        }
        return found->second;
    }

    // Finds a picture by the hash of its PNG bytes, then compares the icons themselves, so two
    // icons with the same hash still get their own bitmaps. The icon is stored beside its bitmap
    // for that comparison. Entries are not removed, so the cache grows with each new icon.
    wxBitmap own_icon(const Icon& icon) {
        const auto& bytes = icon.png();
        const std::size_t key = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        auto& candidates = icons_[key];
        for (const auto& [known, bitmap] : candidates) {
            if (known == icon) {
                return bitmap;
            }
        }
        candidates.emplace_back(icon, decode_icon(icon));
        return candidates.back().second;
    }

    // Fetched on first need, and asked for again as long as the toolkit has not given a usable
    // picture.
    wxBitmap missing() {
        if (!missing_.IsOk()) {
            missing_ = missing_bitmap();
        }
        return missing_;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, wxBitmap> files_;
    std::unordered_map<std::size_t, std::vector<std::pair<Icon, wxBitmap>>> icons_;
    wxBitmap missing_;
};

// Wraps a toolkit path; WxGraphicsContext::DrawPath casts back to this type to reach it.
class WxPath : public GraphicsPath {
  public:
    explicit WxPath(wxGraphicsPath path) : path_(std::move(path)) {}
    void MoveToPoint(double x, double y) override { path_.MoveToPoint(x, y); }
    void AddLineToPoint(double x, double y) override { path_.AddLineToPoint(x, y); }
    void AddArc(double x, double y, double radius, double start_angle, double end_angle,
                bool clockwise) override {
        path_.AddArc(x, y, radius, start_angle, end_angle, clockwise);
    }
    void CloseSubpath() override { path_.CloseSubpath(); }
    const wxGraphicsPath& path() const { return path_; }

  private:
    wxGraphicsPath path_;
};

// The toolkit's graphics context of a device context. When the context is the device
// context's own, pens and brushes set here change the device context's too.
class WxGraphicsContext : public GraphicsContext {
  public:
    // The context drawn on is always `context`; `owned` is null when it belongs to the device
    // context, which then must outlive this object, and holds the same context when it was made
    // just for this.
    WxGraphicsContext(WxDcSurface& surface, wxGraphicsContext* context,
                      std::unique_ptr<wxGraphicsContext> owned)
        : surface_(surface), context_(context), owned_(std::move(owned)) {}

    std::unique_ptr<GraphicsPath> CreatePath() override {
        return std::make_unique<WxPath>(context_->CreatePath());
    }
    void Translate(double dx, double dy) override {
        // A waiting clip is in the coordinates before the shift, so it is applied first; given to
        // a shared context afterwards, it would land in the wrong place.
        surface_.drawn_by_toolkit();
        context_->Translate(dx, dy);
    }
    void SetPen(const Pen& pen) override {
        context_->SetPen(pen_of(pen));
        // If the surface still took its old pen for current, its next SetPen with an equal pen
        // would be skipped and the shape drawn with this one.
        surface_.forget_pen_and_brush();
    }
    void SetBrush(const Brush& brush) override {
        context_->SetBrush(brush_of(brush));
        surface_.forget_pen_and_brush();
    }
    // The first and last colours become the ends of the gradient, at 0 and 1 whatever positions
    // they carry, and the loop adds those between. Two stops add nothing in the loop, four add the
    // second and third. The list must not be empty, as its front and back are read.
    void SetLinearGradientBrush(double x1, double y1, double x2, double y2,
                                const GradientStops& stops) override {
        const auto& all = stops.stops();
        wxGraphicsGradientStops wx_stops(colour_of(all.front().colour),
                                         colour_of(all.back().colour));
        for (std::size_t i = 1; i + 1 < all.size(); ++i) {
            wx_stops.Add(colour_of(all[i].colour),
                         static_cast<float>(std::clamp(all[i].position, 0.0, 1.0)));
        }
        context_->SetBrush(context_->CreateLinearGradientBrush(x1, y1, x2, y2, wx_stops));
        surface_.forget_pen_and_brush();
    }
    void DrawPath(const GraphicsPath& path) override {
        surface_.drawn_by_toolkit();
        // A path that was not made by this kind of context is left out without an error.
        if (const auto* own = dynamic_cast<const WxPath*>(&path)) {
            context_->DrawPath(own->path());
        }
    }
    // Clamps the edges as wx_rect does, but keeps fractions; a width or height of 0 or less draws
    // nothing.
    void DrawRectangle(double x, double y, double width, double height) override {
        const double far = static_cast<double>(kFar);
        const double x1 = std::clamp(x, -far, far);
        const double y1 = std::clamp(y, -far, far);
        const double x2 = std::clamp(x + width, -far, far);
        const double y2 = std::clamp(y + height, -far, far);
        surface_.drawn_by_toolkit();
        if (x2 > x1 && y2 > y1) {
            context_->DrawRectangle(x1, y1, x2 - x1, y2 - y1);
        }
    }

  private:
    WxDcSurface& surface_;
    wxGraphicsContext* context_;
    std::unique_ptr<wxGraphicsContext> owned_;
};

}  // namespace

// The device context is kept by reference and is still used in the destructor, so it must outlive
// the surface. The two pixel values are worked out from pen_ and brush_, which therefore have to
// be declared before them. The measurer may be null; texts are then measured by the device
// context.
WxDcSurface::WxDcSurface(wxDC& dc, TextMeasurer* measurer, PixelWrites writes,
                         const ShapedTexts* shaped)
    : dc_(dc),
      measurer_(measurer),
      thin_pen_pixel_(thin_solid(pen_)),
      brush_pixel_(fill_of(brush_)),
      writes_(writes),
      shaped_(shaped) {}

WxDcSurface::~WxDcSurface() {
    // A surface on which nothing was drawn leaves a picture like a new image's too.
    before_drawing();
    // The compositor works on the Cairo context of the device context, so it goes while that one
    // still exists. CanvasBitmaps::Paint declares its surface after its device context, which
    // makes the surface go first.
    pixels_.reset();
    context_.reset();
}

// For drawing: the waiting clip is applied before a pixel is written. Reading a pixel or clearing
// a leftover picture goes through compositor(), which leaves the clip waiting.
PixelCompositor* WxDcSurface::pixels() {
    apply_clip();
    return compositor();
}

// Looked for once, and a null result is remembered too. It needs direct writes and the Cairo
// renderer, because the native context is a cairo_t only there and the cast would be wrong with
// another one.
PixelCompositor* WxDcSurface::compositor() {
    if (!pixels_tried_) {
        pixels_tried_ = true;
        wxGraphicsContext* own =
            writes_ == PixelWrites::direct ? dc_.GetGraphicsContext() : nullptr;
        if (own != nullptr && own->GetRenderer() == wxGraphicsRenderer::GetCairoRenderer()) {
            pixels_ =
                std::make_unique<PixelCompositor>(static_cast<cairo_t*>(own->GetNativeContext()));
        }
    }
    return pixels_.get();
}

// Reads the top left pixel, which tells what a new image holds only as long as nothing has been
// drawn. Empty when pixels cannot be reached by hand.
std::optional<std::uint32_t> WxDcSurface::untouched_pixel() {
    PixelCompositor* by_hand = compositor();
    return by_hand != nullptr ? by_hand->pixel(0, 0) : std::nullopt;
}

// Only notes the value. The clearing waits for the first drawing call, so that a background
// rectangle can spare most of it; call it before drawing starts.
void WxDcSurface::draw_afresh(std::uint32_t new_image_pixel) {
    afresh_ = new_image_pixel;
}

// Must be called with afresh_ set. The value is taken out first, so the clearing happens once per
// surface. Where there is no compositor, nothing is cleared and the value is dropped.
void WxDcSurface::clear_earlier_picture(const std::optional<wxRect>& first_rectangle) {
    const std::uint32_t value = *afresh_;
    afresh_.reset();
    if (PixelCompositor* by_hand = compositor()) {
        // A background drawn over the whole image leaves only its corners blended.
        const auto plain = first_rectangle ? plain_rectangle() : std::nullopt;
        // Without a fill the inside of the rectangle would still show the earlier picture, so an
        // outline alone leads to the full clear.
        if (plain && plain->fill) {
            apply_clip();
            const wxRect& r = *first_rectangle;
            const PixelBox box{r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
            // The clip is in place by now, as it limits what the rectangle will cover. When the
            // compositor declines, the whole image is cleared below.
            if (by_hand->clear_under(box, plain->outline.has_value(), value)) {
                return;
            }
        }
        by_hand->clear(value);
    }
}

// Belongs right before any call that lets the toolkit draw. Without it a waiting clip would have
// no effect on the drawing, and the compositor would go on with knowledge of pixels that have
// changed. It does not create a compositor just to have it forget.
void WxDcSurface::drawn_by_toolkit() {
    apply_clip();
    if (pixels_) {
        pixels_->forget();
    }
}

Size WxDcSurface::size() const {
    const wxSize size = dc_.GetSize();
    return {size.GetWidth(), size.GetHeight()};
}

// An equal pen is skipped only while pen_known_ holds; after the graphics context has set one of
// its own, the same pen is given to the device context again. The colour for drawing by hand is
// renewed together with pen_, so the two always match.
void WxDcSurface::SetPen(const Pen& pen) {
    if (pen_known_ && pen == pen_) {
        return;
    }
    pen_ = pen;
    thin_pen_pixel_ = thin_solid(pen);
    pen_known_ = true;
    dc_.SetPen(pen_of(pen));
}

void WxDcSurface::SetBrush(const Brush& brush) {
    if (brush_known_ && brush == brush_) {
        return;
    }
    brush_ = brush;
    brush_pixel_ = fill_of(brush);
    brush_known_ = true;
    dc_.SetBrush(brush_of(brush));
}

// The values stay but no longer count. Until the pen and the brush are set again, rectangles and
// circles go to the toolkit, and lines do so until the pen is.
void WxDcSurface::forget_pen_and_brush() {
    pen_known_ = false;
    brush_known_ = false;
}

void WxDcSurface::SetFont(const Font& font) {
    if (font_known_ && font == font_) {
        return;
    }
    font_ = font;
    font_known_ = true;
    dc_.SetFont(cached_wx_font(font));
}

void WxDcSurface::SetTextForeground(const Color& colour) {
    // The toolkit makes its font anew for every colour it is given.
    if (text_colour_known_ && colour == text_colour_) {
        return;
    }
    text_colour_ = colour;
    text_colour_known_ = true;
    dc_.SetTextForeground(colour_of(colour));
}

// The measurer gets font_ and not the device context's font, so SetFont has to come first. Without
// a measurer the device context measures with the font it was given last.
Size WxDcSurface::GetTextExtent(std::string_view text) {
    if (measurer_ != nullptr) {
        return measurer_->text_extent(font_, text);
    }
    wxCoord w = 0;
    wxCoord h = 0;
    dc_.GetTextExtent(wx_text(text), &w, &h);
    return {w, h};
}

std::vector<Size> WxDcSurface::GetTextExtents(const std::vector<std::string_view>& texts) {
    if (measurer_ != nullptr) {
        return measurer_->text_extents(font_, texts);
    }
    return DrawingSurface::GetTextExtents(texts);
}

std::int64_t WxDcSurface::GetCharHeight() {
    return dc_.GetCharHeight();
}

// Says whether hand-drawn pixels can stand in for the toolkit's, by what plain_rectangles()
// reports about it. A thin solid pen needs the outlined kind, with or without a fill. Otherwise
// the pen must be transparent, a fill must exist and the filled kind must be available; so a
// dashed pen, or a solid one 3 wide, gives nothing.
std::optional<WxDcSurface::PlainRectangle> WxDcSurface::plain_rectangle() const {
    if (!pen_known_ || !brush_known_) {
        return std::nullopt;
    }
    const PlainRectangles& plain = plain_rectangles();
    const auto outline = thin_pen_pixel_;
    const auto fill = brush_pixel_;
    const bool plainly = outline ? plain.outlined.has_value()
                                 : pen_.style == PenStyle::transparent && fill && plain.filled;
    return plainly ? std::optional(PlainRectangle{fill, outline}) : std::nullopt;
}

// True means the rectangle is drawn. False covers an unsuitable pen or brush as well as a
// compositor that declines, and the caller then uses the toolkit.
bool WxDcSurface::draw_plain_rectangle(const wxRect& rect) {
    // The toolkit is probed only for surfaces that could draw by hand at all.
    PixelCompositor* by_hand = pen_known_ && brush_known_ ? pixels() : nullptr;
    const auto plain = by_hand != nullptr ? plain_rectangle() : std::nullopt;
    if (!plain) {
        return false;
    }
    // The box ends one past the last pixel, while GetRight and GetBottom name the last one itself:
    // x 10 and width 5 give a right of 14 and a box from 10 to 15.
    const PixelBox box{rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
    return plain->outline
               ? by_hand->rectangle(box, plain->fill, *plain->outline, *plain_rectangles().outlined)
               : by_hand->rectangle(box, plain->fill);
}

// Hands its rectangle to the clearing, unlike the other drawing calls, because a background may
// make a full clear needless. An empty rectangle draws nothing but still has the earlier picture
// cleared.
void WxDcSurface::DrawRectangle(const Rect& rect) {
    const auto r = wx_rect(rect);
    if (afresh_) {
        clear_earlier_picture(r);
    }
    if (r) {
        if (draw_plain_rectangle(*r)) {
            return;
        }
        drawn_by_toolkit();
        dc_.DrawRectangle(*r);
    }
}

// The rows a dashed line marks depend on its length and direction alone, so lines at other heights
// share an entry: 100 to 40 uses the key (60, false), 40 to 100 the key (60, true). Null sends the
// line to the toolkit, for one that is too long or when the table is full; entries are not
// replaced, so the pointers returned stay valid.
const std::vector<std::uint8_t>* WxDcSurface::dashed_rows(std::int64_t y1, std::int64_t y2) {
    // Nearly every dashed line of a paint has the length of the canvas's height.
    constexpr std::size_t kLengthsKept = 16;
    const std::int64_t length = y1 < y2 ? y2 - y1 : y1 - y2;
    if (length > kLongestHandDashedLine) {
        return nullptr;
    }
    const std::pair key(static_cast<int>(length), y1 <= y2);
    auto found = dashed_rows_.find(key);
    if (found == dashed_rows_.end()) {
        if (dashed_rows_.size() >= kLengthsKept) {
            return nullptr;
        }
        found = dashed_rows_.emplace(key, remembered_dashed_line_rows(key.first, key.second)).first;
    }
    return found->second.get();
}

// Straight lines are tried by hand: horizontal ones with a thin solid pen, vertical ones also with
// a thin dashed one. A line whose ends coincide goes the vertical way. Slanted lines, other pens
// and lines the compositor declines all end at the toolkit call. The clamped coordinates are
// compared, since they are what is drawn.
void WxDcSurface::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    before_drawing();
    if (pen_known_ && clamped(y1) == clamped(y2) && clamped(x1) != clamped(x2)) {
        const auto colour = thin_pen_pixel_;
        PixelCompositor* by_hand = colour ? pixels() : nullptr;
        if (by_hand != nullptr &&
            by_hand->horizontal_line(clamped(x1), clamped(x2), clamped(y1), *colour)) {
            return;
        }
    } else if (pen_known_ && clamped(x1) == clamped(x2)) {
        if (const auto colour = thin_pen_pixel_) {
            PixelCompositor* by_hand = pixels();
            if (by_hand != nullptr &&
                by_hand->vertical_line(clamped(x1), clamped(y1), clamped(y2), *colour)) {
                return;
            }
        } else if (const auto dashed = thin_dashed(pen_)) {
            PixelCompositor* by_hand = pixels();
            const auto* rows = by_hand != nullptr ? dashed_rows(clamped(y1), clamped(y2)) : nullptr;
            if (rows != nullptr &&
                by_hand->vertical_line(clamped(x1), clamped(y1), clamped(y2), *dashed, *rows)) {
                return;
            }
        }
    }
    drawn_by_toolkit();
    dc_.DrawLine(clamped(x1), clamped(y1), clamped(x2), clamped(y2));
}

void WxDcSurface::DrawCircle(std::int64_t x, std::int64_t y, std::int64_t radius) {
    before_drawing();
    // Checked after before_drawing, so a circle left out still counts as the first drawing. The
    // upper bound also keeps the casts to int in range.
    if (radius < 0 || radius >= kFar) {
        return;
    }
    const auto outline = pen_known_ && brush_known_ ? thin_pen_pixel_ : std::nullopt;
    if (outline) {
        PixelCompositor* by_hand = pixels();
        const auto fill = brush_pixel_;
        if (by_hand != nullptr) {
            // When the compositor cannot draw the circle itself, it is given the toolkit's call to
            // run, with a reach of two pixels more than the radius: 12 for a radius of 10.
            // pixels() has applied the clip already, so the circle is finished either way.
            if (!by_hand->circle(clamped(x), clamped(y), radius, fill, *outline)) {
                // A thin outline stays within two pixels of the radius.
                by_hand->toolkit_circle(
                    clamped(x), clamped(y), radius, fill, *outline, radius + 2,
                    [&] { dc_.DrawCircle(clamped(x), clamped(y), static_cast<int>(radius)); });
            }
            return;
        }
    }
    drawn_by_toolkit();
    dc_.DrawCircle(clamped(x), clamped(y), static_cast<int>(radius));
}

void WxDcSurface::DrawPolygon(const std::vector<Point>& points) {
    before_drawing();
    if (points.size() < 2) {
        return;
    }
    std::vector<wxPoint> wx_points;
    wx_points.reserve(points.size());
    for (const auto& point : points) {
        wx_points.emplace_back(clamped(point.x), clamped(point.y));
    }
    drawn_by_toolkit();
    dc_.DrawPolygon(static_cast<int>(wx_points.size()), wx_points.data());
}

// Kept apart from compositor(), since it does not ask for direct pixel writes: text can be shaped
// also on surfaces where shapes are left to the toolkit. The search is made once and its result
// kept, null included.
cairo_t* WxDcSurface::text_cairo() {
    if (!text_cairo_tried_) {
        text_cairo_tried_ = true;
        wxGraphicsContext* own = dc_.GetGraphicsContext();
        if (own != nullptr && own->GetRenderer() == wxGraphicsRenderer::GetCairoRenderer()) {
            text_cairo_ = static_cast<cairo_t*>(own->GetNativeContext());
        }
    }
    return text_cairo_;
}

// Draws the text as one run with Pango, or returns false so that DrawText lets the toolkit do it.
// Font and colour are read from the device context, so SetFont and SetTextForeground must have
// reached it.
bool WxDcSurface::draw_shaped(std::string_view text, int x, int y) {
    // What the toolkit draws otherwise than as one run: underlines and strike-throughs, a
    // text background, other logical functions, and texts it would not take as they are.
    const wxFont& font = dc_.GetFont();
    if (text_cairo() == nullptr || !font.IsOk() || font.GetUnderlined() ||
        font.GetStrikethrough() || dc_.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT ||
        dc_.GetLogicalFunction() != wxCOPY || !taken_as_the_toolkit_takes_it(text)) {
        return false;
    }
    const wxNativeFontInfo* info = font.GetNativeFontInfo();
    if (info == nullptr || info->description == nullptr) {
        return false;
    }
    // One painter for the thread: its fonts and what it learnt of them stay across paints.
    PangoRunPainter& painter = PangoRunPainter::of_this_thread();
    const wxColour colour = dc_.GetTextForeground();
    std::optional<PangoRunPainter::Clip> clip;
    // The painter clips to a waiting region itself, and the region goes on waiting: several texts
    // can be drawn under it without the toolkit ever setting it.
    if (pending_clip_) {
        clip = {pending_clip_->x, pending_clip_->y, pending_clip_->width, pending_clip_->height};
    }
    const auto size =
        painter.draw(text_cairo_, info->description, text, x, y,
                     {colour.Red(), colour.Green(), colour.Blue(), colour.Alpha()}, shaped_, clip);
    if (!size) {
        return false;
    }
    // The text bypassed the device context, whose bounding box is therefore extended by hand with
    // both corners. The sum is made in 64 bits and clamped, so a wide text at a far x does not
    // overflow.
    dc_.CalcBoundingBox(x, y);
    dc_.CalcBoundingBox(clamped(std::int64_t{x} + size->width),
                        clamped(std::int64_t{y} + size->height));
    return true;
}

void WxDcSurface::DrawText(std::string_view text, std::int64_t x, std::int64_t y) {
    before_drawing();
    // Only the forgetting half of drawn_by_toolkit is done here, because the other half would
    // apply the clip that draw_shaped can handle without the toolkit. If the shaping is refused,
    // the full call follows and the clip is set before the text is drawn.
    if (pixels_) {
        pixels_->forget();
    }
    if (!draw_shaped(text, clamped(x), clamped(y))) {
        drawn_by_toolkit();
        dc_.DrawText(wx_text(text), clamped(x), clamped(y));
    }
}

void WxDcSurface::DrawRotatedText(std::string_view text, std::int64_t x, std::int64_t y,
                                  double angle) {
    before_drawing();
    drawn_by_toolkit();
    // An angle that is infinite or not a number is drawn as 0.
    dc_.DrawRotatedText(wx_text(text), clamped(x), clamped(y), std::isfinite(angle) ? angle : 0);
}

void WxDcSurface::DrawBitmap(const BitmapRef& bitmap, std::int64_t x, std::int64_t y,
                             bool use_mask) {
    before_drawing();
    // An unusable bitmap draws nothing, so the clip can go on waiting.
    const wxBitmap image = BitmapCache::instance().get(bitmap);
    if (image.IsOk()) {
        drawn_by_toolkit();
        dc_.DrawBitmap(image, clamped(x), clamped(y), use_mask);
    }
}

void WxDcSurface::SetClippingRegion(const Rect& rect) {
    // The clip of a label is most often drawn only by the shaped text, which clips itself:
    // the toolkit is given it only when something else is drawn under it.
    pending_clip_.reset();
    const auto r = wx_rect(rect);
    // Waiting is possible only with no clip in force in the toolkit, a region that is not empty,
    // and a Cairo context for the text. A new region replaces the waiting one instead of being cut
    // with it.
    if (!clipped_ && r && text_cairo() != nullptr) {
        pending_clip_ = *r;
        return;
    }
    set_clip(r);
}

// From here on clipped_ is set, so further regions go straight to the toolkit until
// DestroyClippingRegion. A waiting clip and clipped_ thus never hold at the same time.
void WxDcSurface::apply_clip() {
    if (pending_clip_) {
        const wxRect rect = *pending_clip_;
        pending_clip_.reset();
        set_clip(rect);
    }
}

void WxDcSurface::set_clip(const std::optional<wxRect>& rect) {
    if (pixels_) {
        pixels_->clip_changed();
    }
    // Removing a clip also gives the graphics context the device context's pen and brush
    // again: it is left out only when there is no clip and they are known to be the same.
    if (clipped_ || !pen_known_ || !brush_known_) {
        // wxDC intersects a new region with the one in force, so the old one has to go first or
        // the clip could only shrink.
        dc_.DestroyClippingRegion();
    }
    clipped_ = true;
    if (rect) {
        dc_.SetClippingRegion(*rect);
    } else {
        // Nothing may be drawn: a clip outside every surface.
        dc_.SetClippingRegion(wxRect(-kFar, -kFar, 1, 1));
    }
}

// A clip that is still waiting never reached the device context, so dropping it is enough and the
// pen and brush there stay untouched.
void WxDcSurface::DestroyClippingRegion() {
    if (pending_clip_) {
        pending_clip_.reset();
        return;
    }
    if (pixels_) {
        pixels_->clip_changed();
    }
    dc_.DestroyClippingRegion();
    clipped_ = false;
}

void WxDcSurface::GradientFillLinear(const Rect& rect, const RgbaColour& initial,
                                     const RgbaColour& destination, GradientDirection direction) {
    // The leftover picture is dealt with even if the rectangle turns out empty and no gradient is
    // drawn.
    before_drawing();
    if (const auto r = wx_rect(rect)) {
        drawn_by_toolkit();
        dc_.GradientFillLinear(*r, colour_of(initial), colour_of(destination),
                               direction_of(direction));
    }
}

// The wrapper is made on the first call and kept, so a shift set through it is still there for the
// next caller. It belongs to the surface and must not be used after it. The device context's own
// context is preferred; otherwise one is created and owned by the wrapper. Null when the toolkit
// offers neither.
GraphicsContext* WxDcSurface::GetGraphicsContext() {
    before_drawing();
    if (!context_tried_) {
        context_tried_ = true;
        if (wxGraphicsContext* own = dc_.GetGraphicsContext()) {
            context_ = std::make_unique<WxGraphicsContext>(*this, own, nullptr);
        } else if (auto* made = wxGraphicsContext::CreateFromUnknownDC(dc_)) {
            // Owned at once, so that the context is released even if making the wrapper throws.
            std::unique_ptr<wxGraphicsContext> owned(made);
            context_ = std::make_unique<WxGraphicsContext>(*this, made, std::move(owned));
        }
    }
    return context_.get();
}

}  // namespace chronark
