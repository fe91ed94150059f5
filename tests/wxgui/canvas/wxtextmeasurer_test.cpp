/*
 * Holds the text measurers to one rule: their sizes must equal those that wxMemoryDC gives for the
 * same font and text. The expected sizes come from dc_extents, the awkward strings from
 * sample_texts and the varied fonts from sample_fonts. Against them the tests set text_extents for
 * many texts, text_extent for one, PangoBatchMeasurer used directly, and CachedTextMeasurer in
 * front of another measurer. PangoBatchMeasurer differs from the others in that it may leave texts
 * unmeasured and answers with their indices.
 */
#include "wxgui/canvas/wxtextmeasurer.h"

#include "wxgui/canvas/dcsurface.h"
#include "wxgui/canvas/pangobatchmeasurer.h"
#include "wxgui/components/font.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <string>
#include <string_view>
#include <vector>

namespace chronark {
namespace {

// Twenty-four UTF-8 strings, in an order that the batch test's leftovers follow. The one beginning
// with \xff is not valid UTF-8. The one with a NUL inside is built with its length, 3 + 1 + 6 =
// 10, as a plain literal would end at the NUL.
std::vector<std::string> sample_texts() {
    return {
        "Event 1",
        "Event 99999",
        " ",
        "",
        "W",
        "Ünïcödé Größe ÆØÅ ñ",
        "e\u0301 a\u0300\u0323 o\u0308\u0304",                  // combining marks
        "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD",    // right to left
        "\u0645\u0631\u062D\u0628\u0627 123 abc",               // right to left mixed with digits
        "\U0001F600\U0001F44D\U0001F3FD \U0001F1E9\U0001F1EA",  // emoji, a modifier, a flag
        "\u4E2D\u6587\u6D4B\u8BD5 \u65E5\u672C\u8A9E",
        "\u2714Done",
        "tab\there",
        "two\nlines",
        "fi ffl AV To",
        "  AWAY, Te. Yo!  ",               // kerned pairs, spaces at both ends
        "2024 #1 *",                       // no letter at all
        "(Event) [10] {x} \"q\" 'q' a-b",  // paired punctuation
        "\u00A9\u00AE \u00B5 \u00DF \u00C6 \u0153 \u01C4 \u02B0",  // Latin-1 and beyond
        "soft\u00ADhyphen",
        "\u00A0no-break\u00A0",
        std::string(10000, 'x'),
        "\xff\xfe broken",
        std::string("nul\0inside", 10),
    };
}

// Twelve fonts that differ in size, weight, style, underlining, family or face. The first one, of
// 6 points, is the font that the test of fonts by turns comes back to between the others.
std::vector<Font> sample_fonts() {
    std::vector<Font> fonts;
    for (const int size : {6, 9, 12, 20}) {
        fonts.push_back(Font{.point_size = size});
    }
    fonts.push_back(Font{.weight = FONT_WEIGHT_BOLD});
    fonts.push_back(Font{.style = FONT_STYLE_ITALIC});
    fonts.push_back(Font{.weight = FONT_WEIGHT_LIGHT});
    fonts.push_back(Font{.point_size = 10, .underlined = true});
    for (const int family : {72, 74, 76}) {
        fonts.push_back(Font{.point_size = 11, .family = family});
    }
    fonts.push_back(Font{.point_size = 10, .face_name = "DejaVu Serif"});
    return fonts;
}

// The views borrow the memory of the strings, so the vector must outlive them and stay unchanged
// meanwhile.
std::vector<std::string_view> views(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

// What a device context like the canvas's gives for each text.
std::vector<Size> dc_extents(const Font& font, const std::vector<std::string>& texts) {
    wxBitmap bitmap(200, 100, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(WxFont(font));
    std::vector<Size> extents;
    for (const auto& text : texts) {
        wxCoord w = 0;
        wxCoord h = 0;
        // Passing the length keeps a text with a NUL inside whole. Bytes that are not valid UTF-8
        // become an empty string here, so the measurers have to give the size of an empty text for
        // them.
        dc.GetTextExtent(wxString::FromUTF8(text.data(), text.size()), &w, &h);
        extents.push_back({w, h});
    }
    return extents;
}

TEST(WxTextMeasurerTest, MeasuringManyTextsAtOnceGivesExactlyTheDeviceContextsSizes) {
    // Each sample many times over, so that every worker thread gets its share.
    std::vector<std::string> texts;
    // Twelve rounds of the 24 samples make 288 texts.
    for (int round = 0; round < 12; ++round) {
        for (const auto& text : sample_texts()) {
            texts.push_back(text);
        }
    }
    WxTextMeasurer measurer;
    for (const auto& font : sample_fonts()) {
        SCOPED_TRACE(font.serialize());
        const std::vector<Size> expected = dc_extents(font, texts);
        const std::vector<Size> measured = measurer.text_extents(font, views(texts));
        // Stops the test here on a wrong count, as the loop below indexes both lists alike.
        ASSERT_EQ(measured.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Cuts the text of 10000 letters down to something readable in a failure message.
            SCOPED_TRACE(texts[i].substr(0, 40));
            EXPECT_EQ(measured[i], expected[i]);
            // Asks for the same text alone, so that measuring one text and measuring many are held
            // to the same size.
            EXPECT_EQ(measurer.text_extent(font, texts[i]), expected[i]);
        }
    }
}

TEST(WxTextMeasurerTest, TextsMeasuredOneByOneInFontsByTurnsGetTheDeviceContextsSizes) {
    const std::vector<std::string> texts = sample_texts();
    const std::vector<Font> fonts = sample_fonts();
    // Worked out ahead for every font, so that the turns below go from one measurer call to the
    // next with no other measuring in between.
    std::vector<std::vector<Size>> expected;
    for (const Font& font : fonts) {
        expected.push_back(dc_extents(font, texts));
    }
    // The thread's text painter shapes texts alone for the measurer once it drew on a device
    // context like the measurer's.
    wxBitmap bitmap(20, 20, 24);
    wxMemoryDC dc(bitmap);
    WxDcSurface(dc).DrawText("Event 1", 0, 0);
    // The first font between each of the others, which are more than the painter keeps what
    // it learnt of.
    WxTextMeasurer measurer;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        SCOPED_TRACE(texts[t].substr(0, 40));
        // Starting at 1, the fonts come in the order 0, 1, 0, 2 and so on to 0, 11 for each text,
        // so no two calls in a row use the same font.
        for (std::size_t f = 1; f < fonts.size(); ++f) {
            EXPECT_EQ(measurer.text_extent(fonts[0], texts[t]), expected[0][t]);
            EXPECT_EQ(measurer.text_extent(fonts[f], texts[t]), expected[f][t])
                << fonts[f].serialize();
        }
    }
}

TEST(WxTextMeasurerTest, ManyLabelsOfOneRunGetTheDeviceContextsSizes) {
    // Roundings add up along a text: labels of every length a document holds.
    std::vector<std::string> texts;
    for (int i = 0; i < 1500; ++i) {
        texts.push_back("Event " + std::to_string(i * 7919));
        // A run of 0 to 96 equal characters with an "A" behind it: i = 6 gives six times "W" and
        // "A", and i = 97 gives "A" alone. As 97 and 5 share no factor, every length meets every
        // one of the five characters within 485 steps.
        texts.push_back(std::string(static_cast<std::size_t>(i % 97), "iWm. "[i % 5]) + "A");
    }
    WxTextMeasurer measurer;
    for (const auto& font : {Font{.point_size = 7}, Font{.point_size = 13, .family = 74},
                             Font{.point_size = 10, .weight = FONT_WEIGHT_BOLD}}) {
        SCOPED_TRACE(font.serialize());
        EXPECT_EQ(measurer.text_extents(font, views(texts)), dc_extents(font, texts));
    }
}

TEST(WxTextMeasurerTest, FontsLoadedAheadGiveTheSameSizesAsFontsLoadedOnDemand) {
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i) {
        texts.push_back("Event " + std::to_string(i * 31));
    }
    texts.push_back("\u05E9\u05DC\u05D5\u05DD abc");
    const Font loaded{.point_size = 8};
    const Font other{.point_size = 15, .weight = FONT_WEIGHT_BOLD};
    WxTextMeasurer measurer(4);
    // Measuring starts while the fonts still load, in the font loaded and in another, and
    // then again with every worker loaded.
    measurer.load_fonts_of(loaded);
    // The loaded font comes first, while loading may still be under way, then a font not asked for
    // ahead, then the loaded one again.
    for (const Font& font : {loaded, other, loaded}) {
        SCOPED_TRACE(font.serialize());
        EXPECT_EQ(measurer.text_extents(font, views(texts)), dc_extents(font, texts));
    }
    // Nothing is measured after these two calls. They check that loading can be asked for again,
    // even for a font of size 0, and that the measurer can be destroyed straight afterwards.
    measurer.load_fonts_of(other);
    measurer.load_fonts_of(Font{.point_size = 0});
}

TEST(PangoBatchMeasurerTest, MeasuresOnWorkersWhatTheToolkitTakesAndLeavesTheRest) {
    // Enough texts for every worker to take a share.
    std::vector<std::string> texts;
    for (int round = 0; round < 160; ++round) {
        for (const auto& text : sample_texts()) {
            texts.push_back(text);
        }
    }
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    const auto batch = PangoBatchMeasurer::for_dc(dc, 3);
    ASSERT_NE(batch, nullptr);
    const Font font{.point_size = 14, .style = FONT_STYLE_ITALIC};
    const std::vector<Size> expected = dc_extents(font, texts);
    std::vector<Size> measured;
    // The result lists the indices of the texts not measured; the sizes arrive in the last
    // argument, which still has one entry for each text.
    const auto left = batch->measure(WxFont(font), views(texts), measured);
    ASSERT_EQ(measured.size(), texts.size());
    std::vector<std::size_t> expected_left;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].substr(0, 40));
        // The empty text, the invalid UTF-8 and the text with a NUL are left to the caller:
        // indices 3, 22 and 23 of the first round, 27, 46 and 47 of the second, 480 in all. Their
        // entries in measured are not looked at.
        if (texts[i].empty() || texts[i].starts_with('\xff') ||
            texts[i].find('\0') != std::string::npos) {
            expected_left.push_back(i);
        } else {
            EXPECT_EQ(measured[i], expected[i]);
        }
    }
    // The order counts too: the indices must come back ascending, though several workers share the
    // texts.
    EXPECT_EQ(left, expected_left);
}

TEST(WxTextMeasurerTest, AFewTextsAndACacheInFrontGiveTheSameSizes) {
    const std::vector<std::string> texts = sample_texts();
    const Font font{.point_size = 9, .weight = FONT_WEIGHT_BOLD};
    const std::vector<Size> expected = dc_extents(font, texts);
    WxTextMeasurer measurer;
    EXPECT_EQ(measurer.text_extents(font, views(texts)), expected);

    std::vector<std::string> many;
    for (int i = 0; i < 500; ++i) {
        many.push_back("Event " + std::to_string(i));
    }
    CachedTextMeasurer cached(measurer);
    const std::vector<Size> many_expected = dc_extents(font, many);
    EXPECT_EQ(cached.text_extents(font, views(many)), many_expected);
    // The 500 texts are all different, so the cache must hold one entry for each.
    EXPECT_EQ(cached.size(), many.size());
    for (std::size_t i = 0; i < many.size(); ++i) {
        // The cache holds these texts by now, so this checks the answers it gives for texts
        // measured earlier in a batch.
        EXPECT_EQ(cached.text_extent(font, many[i]), many_expected[i]) << many[i];
    }
}

}  // namespace
}  // namespace chronark
