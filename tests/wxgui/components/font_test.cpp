/*
 * Checks how stored font texts become toolkit fonts, and how a font chosen in the dialog gets back
 * into a Font. The tests start from a text or a Font, pass it through deserialize_font(), WxFont()
 * or one of the text font setters, and read the result from a wxFont or a memory DC. The fixture
 * installs the toolkit's font descriptions before each test and takes them out afterwards, because
 * that setting is shared by the whole process and changes which nfi texts are written. ChooseFont
 * answers the modal font dialog, so nobody has to click.
 */
#include "wxgui/components/font.h"

#include "config/configkeys.h"
#include "general/nativefontinfo.h"
#include "wxgui/canvas/dcsurface.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/fontdlg.h>
#include <wx/testing.h>

namespace chronark {
namespace {

class ToolkitFontTest : public ::testing::Test {
  protected:
    ToolkitFontTest() { install_toolkit_font_descriptions(); }
    ~ToolkitFontTest() override { set_native_font_info(nullptr); }
};

TEST_F(ToolkitFontTest, EveryFontOfTheSettingsDefaultsGivesAUsableFont) {
    int fonts = 0;
    for (const auto& key : setting_keys()) {
        if (key.type != SettingType::font) {
            continue;
        }
        ++fonts;
        SCOPED_TRACE(key.name);
        const auto font = deserialize_font(key.default_text);
        ASSERT_TRUE(font.has_value());
        const wxFont toolkit_font = WxFont(*font);
        EXPECT_TRUE(toolkit_font.IsOk());
        EXPECT_GT(toolkit_font.GetPointSize(), 0);
        EXPECT_EQ(WxColor(*font), wxColour(0, 0, 0, 255));
        EXPECT_TRUE(font->serialize().starts_with("nfi|"));
    }
    // Guards against a loop that checks nothing: if the font settings changed their type, the
    // checks above would pass without running. A new font setting must raise this number.
    EXPECT_EQ(fonts, 7);
}

TEST_F(ToolkitFontTest, ReadsTheWindowsFormThePortableFormAndItsOwn) {
    // Size 8, weight 700 and the italic flag come from the fields of the Windows description; the
    // part after the second bar is the colour.
    const auto windows =
        deserialize_font("nfi|1;8;-11;0;0;0;700;1;0;0;1;0;0;2;32;Arial|(0, 0, 0, 255)");
    ASSERT_TRUE(windows);
    EXPECT_EQ(windows->point_size, 8);
    EXPECT_EQ(windows->weight, FONT_WEIGHT_BOLD);
    EXPECT_EQ(windows->style, FONT_STYLE_ITALIC);
    EXPECT_EQ(windows->face_name, "Arial");

    // Written before the toolkit's descriptions were installed.
    const auto portable = deserialize_font("nfi|10;74;90;400;1;0;Tahoma|(1, 2, 3, 255)");
    ASSERT_TRUE(portable);
    EXPECT_EQ(portable->point_size, 10);
    EXPECT_TRUE(portable->underlined);
    EXPECT_EQ(portable->face_name, "Tahoma");
    EXPECT_EQ(portable->colour, (RgbaColour{1, 2, 3, 255}));

    Font font;
    font.point_size = 14;
    font.weight = FONT_WEIGHT_BOLD;
    font.colour = {10, 20, 30, 255};
    const std::string text = font.serialize();
    // Both forms above separate their fields with semicolons, so a text without one shows that the
    // toolkit's own description was written.
    EXPECT_EQ(text.find(';'), std::string::npos) << text;
    const auto again = deserialize_font(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->point_size, 14);
    EXPECT_EQ(again->weight, FONT_WEIGHT_BOLD);
    EXPECT_EQ(again->colour, font.colour);
    EXPECT_EQ(WxFont(*again).GetNativeFontInfoDesc(), WxFont(font).GetNativeFontInfoDesc());
}

TEST_F(ToolkitFontTest, ForcedWeightAndStyleWinOverTheStoredOnes) {
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    const std::string stored = "10:74:93:92:False:Sans:0:(200, 0, 0, 255)";  // bold italic
    // The flags true, true, false, true turn the bold italic font into bold upright; false, true,
    // true, true below turn it into normal italic. The colour still comes from the text.
    set_minor_strip_text_font(stored, dc, true, true, false, true);
    EXPECT_EQ(dc.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(dc.GetFont().GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(dc.GetTextForeground(), wxColour(200, 0, 0));
    set_major_strip_text_font(stored, dc, false, true, true, true);
    EXPECT_EQ(dc.GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(dc.GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    // No flags are passed, so the stored bold italic comes back although the call before left a
    // normal weight on the same dc.
    set_legend_text_font(stored, dc);
    EXPECT_EQ(dc.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(dc.GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    // A damaged text draws with the default font.
    set_balloon_text_font("10:74", dc);
    EXPECT_EQ(dc.GetFont().GetPointSize(), 12);
    EXPECT_EQ(dc.GetTextForeground(), wxColour(0, 0, 0));
}

TEST_F(ToolkitFontTest, TheCanvasAndTheStoredTextFontsGiveTheSameToolkitFont) {
    struct Case {
        const char* name;
        int weight;
        int style;
        int family;
        bool underlined;
        const char* face;
        // What GetNumericWeight() must give: 350 stays 350, the old codes 91 and 92 become light
        // and bold, and 5000 falls back to normal.
        int expected_weight;
    };
    const Case cases[] = {
        {"normal", FONT_WEIGHT_NORMAL, FONT_STYLE_NORMAL, 70, false, "", wxFONTWEIGHT_NORMAL},
        {"numeric bold italic", 700, 93, 74, false, "Sans", wxFONTWEIGHT_BOLD},
        {"between the named weights", 350, FONT_STYLE_NORMAL, 70, true, "", 350},
        {"old code of light", 91, FONT_STYLE_NORMAL, 70, false, "", wxFONTWEIGHT_LIGHT},
        {"old code of bold", 92, FONT_STYLE_NORMAL, 75, false, "Serif", wxFONTWEIGHT_BOLD},
        {"weight out of range", 5000, 1, 3, false, "", wxFONTWEIGHT_NORMAL},
    };
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Font font;
        font.point_size = 11;
        font.weight = c.weight;
        font.style = c.style;
        font.family = c.family;
        font.underlined = c.underlined;
        font.face_name = c.face;
        {
            WxDcSurface surface(dc);
            surface.SetFont(font);
        }
        // Copied first, because set_text_font() replaces the font of the same dc.
        const wxFont on_canvas = dc.GetFont();
        set_text_font(font.serialize(), dc);
        EXPECT_EQ(on_canvas.GetNativeFontInfoDesc(), dc.GetFont().GetNativeFontInfoDesc());
        EXPECT_EQ(on_canvas.GetNumericWeight(), c.expected_weight);
        EXPECT_EQ(on_canvas.GetUnderlined(), c.underlined);
    }
}

// Answers the font dialog with a font of the test's choice.
class ChooseFont : public wxExpectModalBase<wxFontDialog> {
  public:
    ChooseFont(wxFont font, int answer) : font_(std::move(font)), answer_(answer) {}

  protected:
    int OnInvoked(wxFontDialog* dialog) const override {
        seen_colour = dialog->GetFontData().GetColour();
        // Set whatever the answer is, so the cancelled run shows that edit_font_data() goes by the
        // answer and not by the dialog's data.
        dialog->GetFontData().SetChosenFont(font_);
        return answer_;
    }

  private:
    wxFont font_;
    int answer_;

  public:
    // Static because OnInvoked() is const and the ChooseFont objects are temporaries inside
    // wxTEST_DIALOG, out of the test's reach afterwards.
    static inline wxColour seen_colour;
};

TEST_F(ToolkitFontTest, EditFontDataCopiesTheChoiceOnOkOnly) {
    Font font;
    font.point_size = 10;
    font.colour = {1, 2, 3, 255};
    const wxFont chosen(wxFontInfo(16).Bold().Underlined());
    // Starts as true so that the cancelled run has to return false.
    bool changed = true;
    wxTEST_DIALOG(changed = edit_font_data(nullptr, font), ChooseFont(chosen, wxID_CANCEL));
    EXPECT_FALSE(changed);
    EXPECT_EQ(font.point_size, 10);

    wxTEST_DIALOG(changed = edit_font_data(nullptr, font), ChooseFont(chosen, wxID_OK));
    EXPECT_TRUE(changed);
    EXPECT_EQ(ChooseFont::seen_colour, wxColour(1, 2, 3));
    EXPECT_EQ(font.point_size, 16);
    EXPECT_EQ(font.weight, FONT_WEIGHT_BOLD);
    EXPECT_TRUE(font.underlined);
    // The GTK dialog has no colour of its own: the preset one stays.
    EXPECT_EQ(font.colour, (RgbaColour{1, 2, 3, 255}));
}

}  // namespace
}  // namespace chronark
