/*
 * Draws the same texts once through the project's own drawing and once through wxWidgets, then
 * compares the two bitmaps byte by byte. PangoRunPainter::draw returns a size when it drew a text
 * from shaped glyphs and an empty optional when it declined; WxDcSurface has to match the toolkit
 * in either case. The parameterised tests take their texts from kCases, the others build sequences
 * of clips, fonts or contexts. Both passes of a comparison must prepare their context alike and
 * draw in the same order, since later drawing blends with what is there.
 */
#include "wxgui/canvas/pangorunpainter.h"

#include "wxgui/canvas/dcsurface.h"
#include "wxgui/canvas/wxtextmeasurer.h"
#include "wxgui/components/font.h"
#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace chronark {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 40;

// Copies the pixels out as red, green and blue bytes, 19200 of them for 160 by 40, before the
// image that owns them goes away.
std::vector<unsigned char> bytes_of(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    return {image.GetData(), image.GetData() + 3 * image.GetWidth() * image.GetHeight()};
}

// One text with its font, colour and place. The name goes into the test's name and the saved
// picture's, so it has to stay distinct even when its punctuation is replaced.
struct TextCase {
    const char* name;
    const char* font;
    std::string text;
    wxColour colour;
    int x;
    int y;
    // A clip that cuts the text.
    std::optional<Rect> clip;
    // Whether the text is drawn from its shaped glyphs rather than by the toolkit.
    bool shaped;
    bool underlined = false;
    // A device origin and scale the device context draws with.
    bool moved_and_scaled = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase; a failure then shows the case's name instead of raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

// Near neighbours mark the border of shaping: digits alone are shaped, but digits followed by
// Hebrew letters or by a combining keycap are not. The boxed cases start at (10, 10), two pixels
// above and left of the clip at (12, 12).
const TextCase kCases[] = {
    {"a label", "Sans 10", "Event 1234", *wxBLACK, 4, 6, std::nullopt, true},
    {"small bold serif", "Serif Bold 7", "Event 99999", wxColour(200, 0, 200), 3, 2, std::nullopt,
     true},
    {"large italic monospace", "Monospace Italic 23", "Ewq 7", wxColour(10, 200, 30), 0, 0,
     std::nullopt, true},
    {"a fractional size", "Sans 10.7", "Event 42", wxColour(30, 60, 90), 5, 9, std::nullopt, true},
    {"kerning pairs", "Serif 14", "AV To WAVE Ty", *wxBLACK, 2, 4, std::nullopt, true},
    {"Latin-1", "Sans 11", "\u00C6\u00DF \u00E7\u00F1 \u00FC\u00E9\u00FF \u00D8", *wxBLUE, 6, 8,
     std::nullopt, true},
    {"cut by its box", "Sans 10", "A text longer than the box it is in", *wxBLACK, 10, 10,
     Rect(12, 12, 60, 8), true},
    {"partly off the surface", "Sans 12", "Event 5", *wxRED, -9, -7, std::nullopt, true},
    {"moved and scaled", "Sans 9", "Event 3", *wxBLACK, 5, 4, std::nullopt, true, false, true},
    {"a soft hyphen", "Sans 10", "soft\u00ADhyphen", *wxBLACK, 4, 6, std::nullopt, false},
    {"underlined", "Sans 10", "Event 8", *wxBLACK, 4, 6, std::nullopt, false, true},
    {"a combining mark", "Sans 10", "e\u0301t\u00E9", *wxBLACK, 4, 6, std::nullopt, false},
    {"right to left", "Sans 10", "\u05E9\u05DC\u05D5\u05DD abc", *wxBLACK, 4, 6, std::nullopt,
     false},
    {"a tab", "Sans 10", "tab\there", *wxBLACK, 4, 6, std::nullopt, false},
    {"digits alone", "Sans 10", "2024", *wxBLACK, 4, 6, std::nullopt, true},
    {"a small bold year", "Serif Bold 7", "1925", wxColour(200, 0, 200), 3, 2, std::nullopt, true},
    {"a time cut by its box", "Sans 11", "12:30 (-4.5) 31.12.", *wxBLUE, 10, 10,
     Rect(12, 12, 50, 8), true},
    {"digits moved and scaled", "Monospace 9", " 12 ", *wxBLACK, 5, 4, std::nullopt, true, false,
     true},
    {"digits with right to left", "Sans 10", "12 \u05E9\u05DC", *wxBLACK, 4, 6, std::nullopt,
     false},
    {"a keycap", "Sans 10", "1\u20E3 2", *wxBLACK, 4, 6, std::nullopt, false},
};

class ShapedTextTest : public ::testing::TestWithParam<TextCase> {
  protected:
    static wxFont font_of(const TextCase& c) {
        wxFont font;
        font.SetNativeFontInfoUserDesc(c.font);
        font.SetUnderlined(c.underlined);
        return font;
    }

    // Clears before the origin and scale change, and serves both passes so that they differ only
    // in who draws. With the origin (3, 2) and the scale 1.5, a text at (5, 4) starts at device
    // position (10.5, 8).
    static void prepare(wxDC& dc, const TextCase& c) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        if (c.moved_and_scaled) {
            dc.SetDeviceOrigin(3, 2);
            dc.SetUserScale(1.5, 1.5);
        }
        dc.SetFont(font_of(c));
        dc.SetTextForeground(c.colour);
    }
};

// The surface's text against the toolkit's own, pixel for pixel, on texts it shapes and
// texts it leaves to the toolkit alike.
TEST_P(ShapedTextTest, DrawsTheToolkitsPixels) {
    const TextCase& c = GetParam();
    wxBitmap by_surface(kWidth, kHeight, 24);
    {
        // The block ends the surface and the device context before the pixels are read, so the
        // bitmap is no longer selected into a context by then.
        wxMemoryDC dc(by_surface);
        prepare(dc, c);
        WxDcSurface surface(dc);
        // The clip stays set for all three texts. In "cut by its box" it spans y 12 to 20, so the
        // text in between, at y 22, leaves no mark there.
        if (c.clip) {
            surface.SetClippingRegion(*c.clip);
        }
        surface.DrawText(c.text, c.x, c.y);
        // Drawing again, after another text, gives no other pixels.
        surface.DrawText("Event 77", 2, 22);
        surface.DrawText(c.text, c.x, c.y);
    }
    wxBitmap by_toolkit(kWidth, kHeight, 24);
    {
        wxMemoryDC dc(by_toolkit);
        prepare(dc, c);
        if (c.clip) {
            dc.SetClippingRegion(wxRect(static_cast<int>(c.clip->x), static_cast<int>(c.clip->y),
                                        static_cast<int>(c.clip->width),
                                        static_cast<int>(c.clip->height)));
        }
        const wxString text = wxString::FromUTF8(c.text.data(), c.text.size());
        // Drawn twice here as well, because smooth glyph edges drawn over themselves get darker
        // and a single draw would differ from the surface's two.
        dc.DrawText(text, c.x, c.y);
        dc.DrawText("Event 77", 2, 22);
        dc.DrawText(text, c.x, c.y);
    }
    const auto pixels = bytes_of(by_surface);
    EXPECT_TRUE(pixels == bytes_of(by_toolkit));
    // At least one byte must differ from 255, or two blank white bitmaps would pass as equal.
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), 255), static_cast<long>(pixels.size()));
    std::string name = std::string("shaped-text-") + c.name;
    std::replace(name.begin(), name.end(), ' ', '-');
    testing::save_png(by_surface, name);
}

// The cases above meet the road they are meant for.
TEST_P(ShapedTextTest, ShapesOnlyOneRunOfOneFontWithoutDecoration) {
    const TextCase& c = GetParam();
    if (c.underlined) {
        // The surface leaves underlines to the toolkit before it shapes.
        EXPECT_FALSE(c.shaped);
        return;
    }
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    prepare(dc, c);
    wxGraphicsContext* context = dc.GetGraphicsContext();
    ASSERT_NE(context, nullptr);
    PangoRunPainter painter;
    // The description passed to draw belongs to this font's native info, so the font has to
    // outlive the call.
    const wxFont font = font_of(c);
    const auto size =
        painter.draw(static_cast<cairo_t*>(context->GetNativeContext()),
                     font.GetNativeFontInfo()->description, c.text, c.x, c.y, {0, 0, 0, 255});
    EXPECT_EQ(size.has_value(), c.shaped);
    if (size && !c.moved_and_scaled) {
        wxCoord w = 0;
        wxCoord h = 0;
        dc.GetTextExtent(wxString::FromUTF8(c.text.data(), c.text.size()), &w, &h);
        EXPECT_EQ(*size, (Size{w, h}));
    }
}

// Clips of texts, alone and with other drawing under them, replaced, emptied and left
// unused: the pixels are the toolkit's.
TEST(ShapedTextClipTest, ClipsDrawAsTheToolkitsWhateverIsDrawnUnderThem) {
    struct Step {
        std::optional<Rect> clip;
        std::vector<std::string> texts;
        bool box = false;
    };
    // The fourth step sets and removes a clip with nothing drawn, and the fifth has an empty
    // rectangle, under which its text must not show. The last step draws without a clip, which
    // would reveal one left behind.
    const std::vector<Step> steps = {
        {Rect(10, 2, 30, 9), {"Event 1234"}},
        {Rect(10, 16, 40, 9), {"Event 56", "soft\u00ADhyphen"}},
        {Rect(60, 2, 50, 12), {"Event 7"}, true},
        {Rect(60, 20, 5, 5), {}},
        {Rect(0, 0, 0, 0), {"Event 9"}},
        {std::nullopt, {"Event 10"}},
    };
    const Pen pen = solid_pen({0, 120, 0});
    const Brush brush = solid_brush({250, 200, 0});
    const Font font{.point_size = 9};
    // Both passes create a surface and set pen, brush, font and colour through it, so that they
    // start in the same state; the flag only decides who gets the clips, texts and shapes.
    const auto paint = [&](bool by_toolkit) {
        wxBitmap bitmap(kWidth, kHeight, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        WxDcSurface surface(dc);
        surface.SetPen(pen);
        surface.SetBrush(brush);
        surface.SetFont(font);
        surface.SetTextForeground({90, 0, 0});
        // The device context may have a clip before the first paint.
        surface.DestroyClippingRegion();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            // Each text starts a little above and left of its clip, so that the clip cuts it.
            const int x = step.clip ? static_cast<int>(step.clip->x) - 3 : 120;
            const int y = step.clip ? static_cast<int>(step.clip->y) - 2 : 26;
            if (step.clip && by_toolkit) {
                if (step.clip->width > 0) {
                    dc.SetClippingRegion(wxRect(
                        static_cast<int>(step.clip->x), static_cast<int>(step.clip->y),
                        static_cast<int>(step.clip->width), static_cast<int>(step.clip->height)));
                } else {
                    // A single pixel far off the bitmap lets nothing through, which is the result
                    // expected of a clip without width.
                    dc.SetClippingRegion(wxRect(-5000, -5000, 1, 1));
                }
            } else if (step.clip) {
                // A clip replaced before anything is drawn under it.
                surface.SetClippingRegion(Rect(0, 0, kWidth, kHeight));
                surface.SetClippingRegion(*step.clip);
            }
            for (const auto& text : step.texts) {
                if (by_toolkit) {
                    dc.DrawText(wxString::FromUTF8(text.data(), text.size()), x, y);
                } else {
                    surface.DrawText(text, x, y);
                }
            }
            if (step.box) {
                if (by_toolkit) {
                    // The third clip covers y 2 to 14. The box from y 4 to 24 and the line from y
                    // 0 to 30 both reach past it, so both have to be cut.
                    dc.DrawRectangle(62, 4, 20, 20);
                    dc.DrawLine(70, 0, 70, 30);
                } else {
                    surface.DrawRectangle(Rect(62, 4, 20, 20));
                    surface.DrawLine(70, 0, 70, 30);
                }
            }
            if (step.clip) {
                if (by_toolkit) {
                    // wxDC intersects a new clipping region with the one in force, so without this
                    // the next step's clip would shrink to their overlap.
                    dc.DestroyClippingRegion();
                } else {
                    surface.DestroyClippingRegion();
                }
            }
        }
        return bitmap;
    };
    const wxBitmap by_surface = paint(false);
    EXPECT_TRUE(bytes_of(by_surface) == bytes_of(paint(true)));
    testing::save_png(by_surface, "shaped-text-clips");
}

// Fonts that differ in one property each, more of them than the painter keeps what it learnt
// of, drawn in turns with texts with a letter and without one, while the context's font
// options and then its transformation change: every text is drawn from its shaped glyphs,
// some from the glyphs kept when they were measured, with the toolkit's pixels.
TEST(PangoRunPainterFontsTest, FontsDrawnInTurnsGiveTheToolkitsPixels) {
    const std::vector<Font> fonts{
        Font{.point_size = 10},
        Font{.point_size = 11},
        Font{.point_size = 10, .weight = FONT_WEIGHT_BOLD},
        Font{.point_size = 10, .style = FONT_STYLE_ITALIC},
        Font{.point_size = 10, .weight = FONT_WEIGHT_LIGHT},
        Font{.point_size = 10, .face_name = "DejaVu Serif"},
        Font{.point_size = 10, .face_name = "DejaVu Sans Mono"},
        Font{.point_size = 7},
        Font{.point_size = 13, .style = FONT_STYLE_ITALIC, .weight = FONT_WEIGHT_BOLD},
        Font{.point_size = 9, .weight = FONT_WEIGHT_BOLD, .face_name = "DejaVu Serif"},
    };
    const std::vector<std::string> texts{"Event 12", "1925", "12:30", "AV To", " 7 "};
    // The glyphs of two of the fonts kept, as the canvas's measurer keeps them.
    WxTextMeasurer measurer(2);
    std::vector<std::string> labels(texts);
    for (int i = 0; i < 64; ++i) {
        // The string views made below point into labels, so nothing may be added once they exist.
        labels.push_back("Event " + std::to_string(i));
    }
    // Only fonts 0 and 3 are measured beforehand, so the other eight have no kept glyphs to draw
    // from. The assertion makes sure that glyphs were really kept, or the test could pass without
    // using any.
    for (const Font& font : {fonts[0], fonts[3]}) {
        measurer.text_extents(font, std::vector<std::string_view>(labels.begin(), labels.end()));
        ASSERT_NE(measurer.shaped_texts().of_font(WxFont(font).GetNativeFontInfo()->description),
                  nullptr);
    }
    // The first font by turns with the others; a few fonts over and over; then every font,
    // so that some are learnt again after they were let go.
    const std::vector<std::size_t> order{0, 1, 0, 2, 0, 3, 1, 2, 3, 1, 2, 0, 4,
                                         5, 6, 7, 8, 9, 0, 1, 2, 0, 9, 8, 3};
    // One painter serves the whole pass, so what it keeps from one font, set of options or scale
    // is still there when the next arrives.
    PangoRunPainter painter;
    const auto paint = [&](bool by_toolkit) {
        wxBitmap bitmap(560, 300, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        auto* cairo = static_cast<cairo_t*>(dc.GetGraphicsContext()->GetNativeContext());
        // Runs from 0 to 74 across the three states of 25 texts, so each text gets its own cell in
        // six columns of 75 by 18 pixels.
        int place = 0;
        for (const char* state : {"as made", "unhinted", "scaled"}) {
            if (state == std::string_view("unhinted")) {
                // cairo copies the options, so they can be destroyed right after being set.
                // Nothing resets them, so the scaled round that follows is unhinted as well.
                cairo_font_options_t* options = cairo_font_options_create();
                cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
                cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
                cairo_set_font_options(cairo, options);
                cairo_font_options_destroy(options);
            } else if (state == std::string_view("scaled")) {
                dc.SetUserScale(1.25, 1.25);
            }
            for (std::size_t k = 0; k < order.size(); ++k, ++place) {
                const std::size_t i = order[k];
                const wxFont font = WxFont(fonts[i]);
                const std::string& text = texts[k % texts.size()];
                const wxColour colour(static_cast<unsigned char>(25 * i), 0,
                                      static_cast<unsigned char>(10 * k));
                // The scaled texts take the places that follow too.
                const int shrink = state == std::string_view("scaled") ? 4 : 5;
                // At place 50 in the scaled round, column 2 gives x 150 * 4 / 5 = 120, which the
                // scale of 1.25 brings back to 150; row 8 gives y 115 after integer division, or
                // 143.75 on the bitmap.
                const int x = (place % 6) * 75 * shrink / 5;
                const int y = (place / 6) * 18 * shrink / 5;
                if (by_toolkit) {
                    dc.SetFont(font);
                    dc.SetTextForeground(colour);
                    dc.DrawText(wxString::FromUTF8(text.data(), text.size()), x, y);
                } else {
                    EXPECT_TRUE(painter
                                    .draw(cairo, font.GetNativeFontInfo()->description, text, x, y,
                                          {colour.Red(), colour.Green(), colour.Blue(), 255},
                                          &measurer.shaped_texts())
                                    .has_value())
                        << state << " " << fonts[i].serialize() << " " << text;
                }
            }
        }
        return bitmap;
    };
    const wxBitmap by_painter = paint(false);
    EXPECT_TRUE(bytes_of(by_painter) == bytes_of(paint(true)));
    testing::save_png(by_painter, "shaped-text-fonts-in-turns");
}

// Measuring never changes what the painter learnt for drawing: it measures only on a context
// like the one it drew on last.
TEST(PangoRunPainterMeasureTest, MeasuresAsTheToolkitOnlyOnAContextLikeTheOneDrawnOnLast) {
    const wxFont font = WxFont(Font{.point_size = 10});
    const PangoFontDescription* description = font.GetNativeFontInfo()->description;
    const auto toolkit_extent = [&](wxDC& dc, const char* text) {
        dc.SetFont(font);
        wxCoord w = 0;
        wxCoord h = 0;
        dc.GetTextExtent(text, &w, &h);
        return Size{w, h};
    };
    const auto cairo_of = [](wxDC& dc) {
        return static_cast<cairo_t*>(dc.GetGraphicsContext()->GetNativeContext());
    };
    wxBitmap drawn_on(100, 30, 24);
    wxMemoryDC drawing(drawn_on);
    wxBitmap measured_on(1, 1);
    wxMemoryDC measuring(measured_on);
    wxBitmap scaled_on(100, 30, 24);
    wxMemoryDC scaled(scaled_on);
    scaled.SetUserScale(1.5, 1.5);
    PangoRunPainter painter;
    // Has to come before the first draw: a fresh painter has no context to compare with and must
    // decline.
    EXPECT_FALSE(painter.measure(cairo_of(measuring), description, "Event 1").has_value());
    ASSERT_TRUE(painter.draw(cairo_of(drawing), description, "Event 1", 0, 0, {0, 0, 0, 255}));
    // Only "Event 1" has been drawn, so the other two show that a text can be measured without
    // having been drawn. The refused measurement on the scaled context sits inside the loop, so
    // the next text also shows that it did not disturb the painter.
    for (const char* text : {"Event 1", "1925", "AV To"}) {
        EXPECT_EQ(painter.measure(cairo_of(measuring), description, text),
                  toolkit_extent(measuring, text))
            << text;
        EXPECT_FALSE(painter.measure(cairo_of(scaled), description, text).has_value()) << text;
    }
    // The context is one that was just accepted, so it is the tab in the text that makes the
    // painter decline.
    EXPECT_FALSE(painter.measure(cairo_of(measuring), description, "tab\there").has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShapedTextTest, ::testing::ValuesIn(kCases), [](const auto& param_info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // distinct: "Latin-1" becomes "Latin_1". The cast below matters because isalnum is
        // undefined for negative char values.
        std::string name = param_info.param.name;
        std::replace_if(
            name.begin(), name.end(),
            [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

}  // namespace
}  // namespace chronark
