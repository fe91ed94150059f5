/*
 * Checks a shaper of single-run texts against Pango's own layout: for a text the shaper takes,
 * sizes and glyphs must equal those of a full layout, and a text it leaves must give an empty
 * result. The fixture keeps two layouts on one context, one for the shaper and one for the
 * expected results, so both must see each change of font or context. What the shaper learns lasts
 * between calls, so tests call forget() after changing the font, and some depend on the order of
 * their queries. The last test goes below it, to the HarfBuzz shaping itself.
 */
#include "wxgui/canvas/pangosinglerun.h"

#include "wxgui/canvas/harfbuzzrunshaper.h"

#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

// Each test has a font map and context of its own, so a matrix or font options set in one test
// cannot reach the next.
class PangoSingleRunShaperTest : public testing::Test {
  protected:
    PangoSingleRunShaperTest()
        : font_map_(pango_cairo_font_map_new()),
          context_(pango_font_map_create_context(font_map_)),
          layout_(pango_layout_new(context_)),
          probe_(pango_layout_new(context_)) {
        set_font("Sans 11");
    }
    ~PangoSingleRunShaperTest() override {
        // The fixture owns one reference to each object, released in the reverse order of
        // creation.
        g_object_unref(probe_);
        g_object_unref(layout_);
        g_object_unref(context_);
        g_object_unref(font_map_);
    }

    void set_font(const char* text) {
        // The layouts copy the description, so it can be freed at once. A shaper already in use is
        // not told of the new font: the test has to call its forget().
        PangoFontDescription* font = pango_font_description_from_string(text);
        pango_layout_set_font_description(layout_, font);
        pango_layout_set_font_description(probe_, font);
        pango_font_description_free(font);
    }

    // What a full layout gives.
    Size laid_out(const std::string& text) {
        pango_layout_set_text(probe_, text.data(), static_cast<int>(text.size()));
        int w = 0;
        int h = 0;
        pango_layout_get_pixel_size(probe_, &w, &h);
        return {w, h};
    }

    // The glyphs of the layout's only run.
    const PangoGlyphString* laid_out_glyphs(const std::string& text) {
        // The glyphs returned belong to probe_ and last only until its text, font or context
        // changes, so use them before the next laid_out().
        pango_layout_set_text(probe_, text.data(), static_cast<int>(text.size()));
        const PangoLayoutLine* line = pango_layout_get_line_readonly(probe_, 0);
        // The runs are a linked list: none at all, as for an empty text, or a second one gives
        // null.
        if (pango_layout_get_line_count(probe_) != 1 || line->runs == nullptr ||
            line->runs->next != nullptr) {
            return nullptr;
        }
        return static_cast<const PangoGlyphItem*>(line->runs->data)->glyphs;
    }

    void set_hint_metrics(cairo_hint_metrics_t hint) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, hint);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        // A layout keeps the lines it has computed, so after a change of the context each one must
        // be told to lay out again.
        pango_layout_context_changed(layout_);
        pango_layout_context_changed(probe_);
    }

    // Members are initialised in this order, and each one is made from an earlier one: the map,
    // then the context, then the layouts.
    PangoFontMap* font_map_;
    PangoContext* context_;
    PangoLayout* layout_;
    PangoLayout* probe_;
};

TEST_F(PangoSingleRunShaperTest, ShapesTextsOfOneRunAloneWithTheLayoutsSizes) {
    PangoSingleRunShaper shaper(layout_);
    for (const char* font : {"Sans 11", "Serif Bold 7", "Monospace Italic 23"}) {
        SCOPED_TRACE(font);
        set_font(font);
        // Whatever was learnt with the former font would otherwise be used for this one.
        shaper.forget();
        for (const std::string& text : std::vector<std::string>{
                 "Event 1", "Event 99999", " AV To, W.  ", "x", "\u00C6\u00DF", "2024 (A)",
                 std::string(3000, 'f') + "i", "1925", "7", " ", " 12:30 ", "(-4.5)", "31.12.",
                 "\u00B0 \u00B1\u00BD\u00D7", std::string(2000, '1') + "."}) {
            SCOPED_TRACE(text.substr(0, 20));
            const auto size = shaper.measure(text);
            // The next line reads the value, so an empty result has to end the test here.
            ASSERT_TRUE(size.has_value());
            EXPECT_EQ(*size, laid_out(text));
        }
    }
}

TEST_F(PangoSingleRunShaperTest, LeavesToTheLayoutWhatIsNotOneLeftToRightRunOfOneFont) {
    PangoSingleRunShaper shaper(layout_);
    // The first row fails for one reason each: no run, a line break, a tab, a soft hyphen, a
    // combining accent; the second mixes in Hebrew, an ideograph, an emoji and Greek.
    for (const std::string& text : std::vector<std::string>{
             "", "two\nlines", "tab\there", "soft\u00ADhyphen", "e\u0301",
             "\u05E9\u05DC\u05D5\u05DD abc", "abc \u4E2D\u6587", "ok \U0001F600", "\u0391\u03B2 A",
             // Digits with a character of another script, of the other direction, of an emoji,
             // or with a control.
             "12\n30", "12\t30", "1\u00AD2", "12 \u05E9", "\u0661\u0662", "1\u20E3",
             "12 \U0001F600", "\u200F12", "2024 \u4E2D"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(shaper.measure(text).has_value());
    }
    // Learning left the shaper sound for the texts it takes.
    EXPECT_EQ(shaper.measure("Event 7"), laid_out("Event 7"));
    // An empty result equals no size, so a refusal fails here as well as a wrong size.
    EXPECT_EQ(shaper.measure("1925"), laid_out("1925"));
}

void expect_same_glyphs(const PangoGlyphString& shaped, const PangoGlyphString& laid_out) {
    // A difference in count returns from this function before the loop could read past the shorter
    // string.
    ASSERT_EQ(shaped.num_glyphs, laid_out.num_glyphs);
    for (int i = 0; i < shaped.num_glyphs; ++i) {
        SCOPED_TRACE(i);
        const PangoGlyphInfo& a = shaped.glyphs[i];
        const PangoGlyphInfo& b = laid_out.glyphs[i];
        EXPECT_EQ(a.glyph, b.glyph);
        // Widths and offsets are in Pango units, 1024 to a point or device unit, so differences
        // show here that a size in whole pixels would hide.
        EXPECT_EQ(a.geometry.width, b.geometry.width);
        EXPECT_EQ(a.geometry.x_offset, b.geometry.x_offset);
        EXPECT_EQ(a.geometry.y_offset, b.geometry.y_offset);
        EXPECT_EQ(a.attr.is_cluster_start, b.attr.is_cluster_start);
        EXPECT_EQ(a.attr.is_color, b.attr.is_color);
        EXPECT_EQ(shaped.log_clusters[i], laid_out.log_clusters[i]);
    }
}

TEST_F(PangoSingleRunShaperTest, TellsWhatItTakesByWhatItLearntWithoutLearningMore) {
    using Taking = PangoSingleRunShaper::Taking;
    PangoSingleRunShaper shaper(layout_);
    EXPECT_EQ(shaper.takes_as_learnt("Event 1"), Taking::unknown);
    ASSERT_EQ(shaper.takes("Event 1"), PangoSingleRunShaper::Script::latin);
    // Learning from "Event 1" already settles "Event 42", though it held neither 4 nor 2, but
    // digits alone stay unknown until takes() is asked about such a text.
    const std::vector<std::pair<std::string, Taking>> before_digits{
        {"Event 42", Taking::latin},    {"", Taking::no},
        {"Event \u4E2D", Taking::no},   {"na\u00EFve", Taking::unknown},
        {"tab\there", Taking::unknown}, {"2024", Taking::unknown}};
    for (const auto& [text, taking] : before_digits) {
        EXPECT_EQ(shaper.takes_as_learnt(text), taking) << text;
    }
    // Learning settles what was unknown.
    EXPECT_TRUE(shaper.takes("na\u00EFve"));
    EXPECT_FALSE(shaper.takes("tab\there"));
    EXPECT_EQ(shaper.takes("2024"), PangoSingleRunShaper::Script::common);
    // A text not of one run still teaches what its characters do alone.
    EXPECT_FALSE(shaper.takes("b\u05E9"));
    // Asking about "2024" settled "12.3" too, but not "#1". "b" is known only from the refused
    // text above, and "5:6 A" is latin because one letter decides for the common characters around
    // it.
    const std::vector<std::pair<std::string, Taking>> after{
        {"na\u00EFve", Taking::latin}, {"tab\there", Taking::no}, {"2024", Taking::common},
        {"12.3", Taking::common},      {"5:6 A", Taking::latin},  {"12\t3", Taking::no},
        {"#1", Taking::unknown},       {"\u4E2D1", Taking::no},   {"\u00EF", Taking::latin},
        {"b", Taking::latin}};
    for (const auto& [text, taking] : after) {
        EXPECT_EQ(shaper.takes_as_learnt(text), taking) << text;
    }
}

TEST_F(PangoSingleRunShaperTest, ShapesThroughHarfBuzzTheGlyphsAndSizesOfTheLayout) {
    std::vector<std::string> texts{"Event 0",
                                   "Event 98765",
                                   "ffi fl ff office",
                                   "AVAV To Te Yo",
                                   " W.  y, ",
                                   "1234567890 x",
                                   "\u00C6\u00DF \u00E7\u00F1\u00FC \u00E9\u00FF\u00D8",
                                   "(a) [b] 'q' \"x\"",
                                   "\u00A0no\u00A0break",
                                   std::string(500, 'f') + "l",
                                   "1925",
                                   "12",
                                   " 0123456789 ",
                                   "(12.3) -4, 5:6/7",
                                   "31.12. 12:30 - 14:45",
                                   "\u00B0\u00B1\u00BD\u00D7 %"};
    // The numbers run from -5000 for i = 0, through -5 for i = 135 and 32 for i = 136, to 6063, so
    // minus signs and several lengths occur.
    for (int i = 0; i < 300; ++i) {
        texts.push_back("Event " + std::to_string(i * 7919));
        texts.push_back(std::to_string(i * 37 - 5000));
    }
    PangoSingleRunShaper shaper(layout_);
    for (const auto hint : {CAIRO_HINT_METRICS_ON, CAIRO_HINT_METRICS_OFF}) {
        set_hint_metrics(hint);
        for (const char* font : {"Sans 8", "Sans 10.7", "Serif Bold 7", "Monospace Italic 23",
                                 "DejaVu Sans Light 9.3", "Sans Condensed Bold Oblique 13"}) {
            SCOPED_TRACE(testing::Message() << font << " hint metrics " << hint);
            set_font(font);
            shaper.forget();
            // Without this the glyphs could come from Pango itself, and comparing them with
            // Pango's would prove nothing about the direct way.
            ASSERT_TRUE(shaper.shapes_directly(PangoSingleRunShaper::Script::latin));
            ASSERT_TRUE(shaper.shapes_directly(PangoSingleRunShaper::Script::common));
            for (const auto& text : texts) {
                SCOPED_TRACE(text.substr(0, 20));
                const auto run = shaper.shape(text);
                const PangoGlyphString* expected = laid_out_glyphs(text);
                ASSERT_TRUE(run.has_value());
                ASSERT_NE(expected, nullptr);
                expect_same_glyphs(*run->glyphs, *expected);
                // This has to follow the glyph comparison: laid_out() sets the probe's text again,
                // which ends the life of the glyphs expected points to.
                EXPECT_EQ(run->size, laid_out(text));
            }
        }
    }
}

TEST_F(PangoSingleRunShaperTest, ATransformedContextIsShapedByPangoWithTheLayoutsSizes) {
    PangoMatrix matrix = PANGO_MATRIX_INIT;
    pango_matrix_scale(&matrix, 1.5, 1.5);
    pango_matrix_rotate(&matrix, 10);
    pango_context_set_matrix(context_, &matrix);
    pango_layout_context_changed(layout_);
    pango_layout_context_changed(probe_);
    PangoSingleRunShaper shaper(layout_);
    // The matrix scales and rotates, which rules out the direct way, yet measure() must still
    // answer with the layout's sizes.
    EXPECT_FALSE(shaper.shapes_directly());
    for (const std::string text : {"Event 12", "AV To ffi", "1925", "12:30"}) {
        EXPECT_EQ(shaper.measure(text), laid_out(text)) << text;
    }
}

TEST_F(PangoSingleRunShaperTest, TheDirectShapingRefusesTextsWithGlyphsPangoMakesItself) {
    pango_layout_set_text(layout_, "A", 1);
    const PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, 0);
    // A shallow copy: its font still belongs to the layout's item, so layout_ must keep this text
    // while the copy is in use.
    const PangoAnalysis run = static_cast<const PangoGlyphItem*>(line->runs->data)->item->analysis;
    const auto direct = HarfBuzzRunShaper::for_run(context_, run, PANGO_SHAPE_ROUND_POSITIONS);
    ASSERT_NE(direct, nullptr);
    PangoGlyphString* glyphs = pango_glyph_string_new();
    int width = 0;
    EXPECT_TRUE(direct->shape("Abc", glyphs, width));
    EXPECT_GT(width, 0);
    // A character the font has no glyph for, an unassigned one, an invisible one.
    for (const std::string text : {"A\u4E2D", "A\u0378b", "A\u200Bb"}) {
        EXPECT_FALSE(direct->shape(text, glyphs, width)) << text;
    }
    pango_glyph_string_free(glyphs);
}

}  // namespace
}  // namespace chronark
