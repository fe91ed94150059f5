#include "wxgui/canvas/pangosinglerun.h"

#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <string>
#include <vector>

namespace chronark {
namespace {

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
        g_object_unref(probe_);
        g_object_unref(layout_);
        g_object_unref(context_);
        g_object_unref(font_map_);
    }

    void set_font(const char* text) {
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

    PangoFontMap* font_map_;
    PangoContext* context_;
    PangoLayout* layout_;
    PangoLayout* probe_;
};

TEST_F(PangoSingleRunShaperTest, ShapesLatinTextsAloneWithTheLayoutsSizes) {
    PangoSingleRunShaper shaper(layout_);
    for (const char* font : {"Sans 11", "Serif Bold 7", "Monospace Italic 23"}) {
        SCOPED_TRACE(font);
        set_font(font);
        shaper.forget();
        for (const std::string& text :
             std::vector<std::string>{"Event 1", "Event 99999", " AV To, W.  ", "x", "\u00C6\u00DF",
                                      "2024 (A)", std::string(3000, 'f') + "i"}) {
            SCOPED_TRACE(text.substr(0, 20));
            const auto size = shaper.measure(text);
            ASSERT_TRUE(size.has_value());
            EXPECT_EQ(*size, laid_out(text));
        }
    }
}

TEST_F(PangoSingleRunShaperTest, LeavesToTheLayoutWhatIsNotOneLeftToRightRunOfLatin) {
    PangoSingleRunShaper shaper(layout_);
    for (const std::string& text :
         std::vector<std::string>{"", " ", "2024", "two\nlines", "tab\there", "soft\u00ADhyphen",
                                  "e\u0301", "\u05E9\u05DC\u05D5\u05DD abc", "abc \u4E2D\u6587",
                                  "ok \U0001F600", "\u0391\u03B2 A"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(shaper.measure(text).has_value());
    }
    // Learning left the shaper sound for the texts it takes.
    EXPECT_EQ(shaper.measure("Event 7"), laid_out("Event 7"));
}

}  // namespace
}  // namespace chronark
