/*
 * Checks that texts drawn from glyphs kept in a ShapedTexts have the same pixels as the toolkit's
 * own drawing, and that the store keeps to its limits. Glyphs reach the store in two ways: a
 * measurer fills it while measuring many texts at once, or HandShaper shapes single texts which a
 * test then adds itself. A font's sample is set before its texts are added, and lookups go from
 * the Pango font description to the font's texts. The drawing tests render the same texts twice
 * and compare the raw image bytes.
 */
#include "wxgui/canvas/shapedtexts.h"

#include "wxgui/canvas/dcsurface.h"
#include "wxgui/canvas/pangobatchmeasurer.h"
#include "wxgui/canvas/pangosinglerun.h"
#include "wxgui/canvas/wxtextmeasurer.h"
#include "wxgui/components/font.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <optional>
#include <string>
#include <vector>

namespace chronark {
namespace {

// Copies the RGB data, three bytes a pixel, so that two bitmaps of one size compare with ==. The
// image owns its buffer, which goes away with it on return.
std::vector<unsigned char> bytes_of(const wxBitmap& bitmap) {
    const wxImage image = bitmap.ConvertToImage();
    return {image.GetData(), image.GetData() + 3 * image.GetWidth() * image.GetHeight()};
}

// Draws each text at its place, through the surface with the kept glyphs given or by the
// toolkit.
wxBitmap drawn(const Font& font, const std::vector<std::string>& texts, const ShapedTexts* kept,
               bool by_toolkit) {
    wxBitmap bitmap(400, 200, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    WxDcSurface surface(dc, nullptr, PixelWrites::direct, kept);
    surface.SetFont(font);
    // The toolkit branch below sets no font or colour on the device context itself, so both ways
    // of drawing rest on what is set through the surface.
    surface.SetTextForeground({40, 20, 120});
    // Four columns of 100 pixels and rows of 20: text 5 goes to (100, 20). Forty texts fill the
    // ten rows of the bitmap, and more would fall below its edge.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int x = static_cast<int>(i % 4) * 100;
        const int y = static_cast<int>(i / 4) * 20;
        if (by_toolkit) {
            dc.DrawText(wxString::FromUTF8(texts[i].data(), texts[i].size()), x, y);
        } else {
            surface.DrawText(texts[i], x, y);
        }
    }
    return bitmap;
}

// The description belongs to the font's native info, so the wxFont must outlive the pointer. The
// callers hold the font in a named variable for that reason.
const PangoFontDescription* description_of(const wxFont& font) {
    return font.GetNativeFontInfo()->description;
}

TEST(ShapedTextsTest, TextsMeasuredManyAtOnceAreDrawnFromTheirGlyphsWithTheToolkitsPixels) {
    std::vector<std::string> texts;
    for (const char* text : {"AV To WAVE", "Ty.Yo, fi ffl", "\u00C6\u00DF \u00E7\u00F1 \u00FF",
                             "soft\u00ADhyphen", "\u05E9\u05DC\u05D5\u05DD abc", "2024"}) {
        texts.emplace_back(text);
    }
    // The factor varies the digits and the length: i = 1 gives "Event 7919", looked up below, and
    // i = 199 gives "Event 1575881".
    for (int i = 0; i < 200; ++i) {
        texts.push_back("Event " + std::to_string(i * 7919));
    }
    WxTextMeasurer measurer(3);
    for (const Font& font : {Font{.point_size = 8}, Font{.point_size = 13, .family = 74},
                             Font{.point_size = 10, .weight = FONT_WEIGHT_BOLD}}) {
        SCOPED_TRACE(font.serialize());
        // This measuring is what fills shaped_texts(). The views borrow from texts, which outlives
        // the call.
        measurer.text_extents(font, std::vector<std::string_view>(texts.begin(), texts.end()));
        const wxFont wx_font = WxFont(font);
        const auto* kept = measurer.shaped_texts().of_font(description_of(wx_font));
        ASSERT_NE(kept, nullptr);
        EXPECT_TRUE(kept->find("Event 7919").has_value());
        EXPECT_TRUE(kept->find("AV To WAVE").has_value());
        // A text with a soft hyphen is measured but not kept. It is still among those drawn below,
        // so the surface also has to draw a text without kept glyphs as the toolkit does.
        EXPECT_FALSE(kept->find("soft\u00ADhyphen").has_value());
        // The six special texts and the first 34 numbered ones, as many as the bitmap has places
        // for.
        const std::vector<std::string> shown(texts.begin(), texts.begin() + 40);
        EXPECT_TRUE(bytes_of(drawn(font, shown, &measurer.shaped_texts(), false)) ==
                    bytes_of(drawn(font, shown, nullptr, true)));
    }
}

// Glyphs shaped on a device context's own fonts, to keep by hand.
class HandShaper {
  public:
    // The Pango context is made from the cairo context of a memory device context, so shaping
    // follows that drawing target's settings. The bitmap is selected into the device context, so
    // bitmap_ must stay declared before dc_.
    explicit HandShaper(const wxFont& font) : bitmap_(8, 8, 24), dc_(bitmap_) {
        auto* cairo = static_cast<cairo_t*>(dc_.GetGraphicsContext()->GetNativeContext());
        context_ = pango_cairo_create_context(cairo);
        layout_ = pango_layout_new(context_);
        shaper_.emplace(layout_);
        shaper_->set_font(description_of(font));
    }
    ~HandShaper() {
        // Taken down in the reverse order of making: the shaper works on the layout, and the
        // layout on the context. The optional is there so that the shaper can go before the two
        // references are dropped.
        shaper_.reset();
        g_object_unref(layout_);
        g_object_unref(context_);
    }
    // A copy would drop the same two references a second time.
    HandShaper(const HandShaper&) = delete;
    HandShaper& operator=(const HandShaper&) = delete;

    // The text shaped, its glyphs in the list.
    ShapedTexts::Shaped shape(std::string_view text, std::vector<ShapedTexts::Glyph>& list) {
        const auto run = shaper_->shape(text);
        // A text that cannot be shaped as one run fails the test here, and an empty size and a
        // zero baseline are returned instead of reading the missing run.
        EXPECT_TRUE(run && append_glyphs(run->glyphs, list));
        return {list, run ? run->size : Size{}, run ? run->baseline : 0};
    }

  private:
    wxBitmap bitmap_;
    wxMemoryDC dc_;
    PangoContext* context_;
    PangoLayout* layout_;
    std::optional<PangoSingleRunShaper> shaper_;
};

// A text kept with another's glyphs shows which glyphs are drawn: the kept ones while the
// sample kept with them is the drawing font's own shaping of it, else those of the text.
TEST(ShapedTextsTest, GlyphsAreTakenOnlyWhereTheirSampleIsShapedAlike) {
    const Font font{.point_size = 11};
    const wxFont wx_font = WxFont(font);
    HandShaper hand(wx_font);
    std::vector<ShapedTexts::Glyph> sample_glyphs;
    std::vector<ShapedTexts::Glyph> other_glyphs;
    const ShapedTexts::Shaped sample = hand.shape(ShapedTexts::kSample, sample_glyphs);
    const ShapedTexts::Shaped other = hand.shape("Event 2", other_glyphs);
    for (const bool alike : {true, false}) {
        SCOPED_TRACE(alike ? "the same sample" : "another sample");
        ShapedTexts kept;
        std::vector<ShapedTexts::Glyph> changed = sample_glyphs;
        // Adding 1024 to the width of the last glyph is enough to make the sample differ from the
        // font's own shaping; adding 0 leaves it alike.
        changed.back().width += alike ? 0 : 1024;
        kept.set_sample(description_of(wx_font), {changed, sample.size, sample.baseline});
        ShapedTexts::Part part;
        part.add("Event 1", other);
        kept.add(description_of(wx_font), std::move(part));
        EXPECT_TRUE(bytes_of(drawn(font, {"Event 1"}, &kept, false)) ==
                    bytes_of(drawn(font, {alike ? "Event 2" : "Event 1"}, nullptr, true)));
    }
}

TEST(ShapedTextsTest, KeepsTextsUpToItsLimitsAndForgetsThoseOfAFontShapedOtherwise) {
    const wxFont wx_font = WxFont(Font{.point_size = 9});
    const PangoFontDescription* description = description_of(wx_font);
    HandShaper hand(wx_font);
    std::vector<ShapedTexts::Glyph> sample_glyphs;
    std::vector<ShapedTexts::Glyph> glyphs;
    const ShapedTexts::Shaped sample = hand.shape(ShapedTexts::kSample, sample_glyphs);
    const ShapedTexts::Shaped shaped = hand.shape("Event", glyphs);
    // Room for three texts and 100 glyph records.
    ShapedTexts kept(3, 100);
    // A font is unknown until its sample is set.
    EXPECT_EQ(kept.of_font(description), nullptr);
    kept.set_sample(description, sample);
    ShapedTexts::Part three;
    for (const char* text : {"a", "b", "c", "a"}) {
        three.add(text, shaped);
    }
    // Neither the second "a" nor this very long text is counted, so the part holds a, b and c.
    three.add(std::string(5000, 'x'), shaped);
    EXPECT_EQ(three.size(), 3u);
    kept.add(description, std::move(three));
    // Taken once the three texts are in: setting the same sample must leave the generation as it
    // is, and forgetting texts must change it.
    const auto generation = kept.generation();
    ASSERT_NE(kept.of_font(description), nullptr);
    const auto found = kept.of_font(description)->find("c");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(same_shaping(*found, shaped));
    // The same sample again keeps them; a fourth text is past the limit, and all are
    // forgotten but it.
    kept.set_sample(description, sample);
    EXPECT_EQ(kept.generation(), generation);
    ShapedTexts::Part fourth;
    fourth.add("d", shaped);
    kept.add(description, std::move(fourth));
    EXPECT_NE(kept.generation(), generation);
    EXPECT_FALSE(kept.of_font(description)->find("a").has_value());
    EXPECT_TRUE(kept.of_font(description)->find("d").has_value());
    // Another shaping of the sample forgets the font's texts.
    std::vector<ShapedTexts::Glyph> changed = sample_glyphs;
    // One different glyph id makes it another shaping. The font itself stays known, so of_font
    // still answers, but without "d".
    changed.front().id += 1;
    kept.set_sample(description, {changed, sample.size, sample.baseline});
    EXPECT_FALSE(kept.of_font(description)->find("d").has_value());
    // A part of more records than the list keeps is not kept.
    ShapedTexts small(10, 2);
    small.set_sample(description, sample);
    ShapedTexts::Part large;
    // One text is well below the limit of ten, but the glyphs of its five letters are more than
    // the two records allowed.
    large.add("Event", shaped);
    small.add(description, std::move(large));
    EXPECT_FALSE(small.of_font(description)->find("Event").has_value());
}

TEST(ShapedTextsTest, AMeasuringOfMoreTextsThanTheListKeepsKeepsNone) {
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    const auto batch = PangoBatchMeasurer::for_dc(dc, 2);
    ASSERT_NE(batch, nullptr);
    const wxFont font = WxFont(Font{.point_size = 9});
    ShapedTexts kept(3);
    std::vector<Size> sizes;
    // Four texts exceed the limit of three, and then not even the font's sample is set, so of_font
    // gives null.
    batch->measure(font, {"Event 1", "Event 2", "Event 3", "Event 4"}, sizes, &kept);
    EXPECT_EQ(kept.of_font(description_of(font)), nullptr);
    // Three texts just fit, and the refused measuring before has left nothing in the store that
    // keeps them out.
    batch->measure(font, {"Event 1", "Event 2", "Event 3"}, sizes, &kept);
    ASSERT_NE(kept.of_font(description_of(font)), nullptr);
    EXPECT_TRUE(kept.of_font(description_of(font))->find("Event 3").has_value());
}

}  // namespace
}  // namespace chronark
