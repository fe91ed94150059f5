/*
 * Checks how a Font is read from and written to a single line of text. Two forms can be read: the
 * older one of eight fields parted by colons, and "nfi|description|colour", which is also what
 * serialize() writes. The description is made and read by whatever NativeFontInfo is installed, or
 * by a built-in form when there is none, while the colour is handled apart from it. The installed
 * object is shared by the whole process, so the fixture clears it around each test.
 */
#include "general/font.h"

#include "general/nativefontinfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace chronark {
namespace {

// The fields are point size, family, style, weight, underline, face name, encoding and colour.
constexpr const char* legacy_default = "10:74:90:90:False:Tahoma:33:(0, 0, 0, 255)";
constexpr const char* windows_default =
    "nfi|1;8;-11;0;0;0;400;0;0;0;1;0;0;2;32;Arial|(0, 0, 0, 255)";

// A toolkit that knows exactly one description.
class OneFontToolkit : public NativeFontInfo {
  public:
    // Leaves out all but face and size, so a text made here shows plainly that the toolkit wrote
    // it: "Face Mono 8".
    std::string describe(const Font& font) const override {
        return "Face " + font.face_name + " " + std::to_string(font.point_size);
    }
    // An empty result means the description is unknown. The colour is no part of it and is left to
    // the caller.
    std::optional<Font> read(std::string_view description) const override {
        if (description != "Face Serif 9") {
            return std::nullopt;
        }
        return Font{.point_size = 9, .face_name = "Serif"};
    }
};

class FontTest : public ::testing::Test {
  protected:
    // A toolkit left from another test would change how every nfi text is read, so the tests start
    // from the built-in form.
    void SetUp() override { set_native_font_info(nullptr); }
    void TearDown() override { set_native_font_info(nullptr); }
};

TEST_F(FontTest, LegacyDefaultReadsAndIsWrittenInTheNativeForm) {
    const auto font = deserialize_font(legacy_default);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->point_size, 10);
    EXPECT_EQ(font->family, 74);
    EXPECT_EQ(font->style, FONT_STYLE_NORMAL);
    EXPECT_EQ(font->weight, FONT_WEIGHT_NORMAL);
    EXPECT_FALSE(font->underlined);
    EXPECT_EQ(font->face_name, "Tahoma");
    EXPECT_EQ(font->encoding, 33);
    EXPECT_EQ(font->colour, (RgbaColour{0, 0, 0, 255}));

    const std::string text = font->serialize();
    EXPECT_TRUE(text.starts_with("nfi|"));
    EXPECT_TRUE(text.ends_with("|(0, 0, 0, 255)"));
}

TEST_F(FontTest, LegacyFieldsKeepTheirMeaning) {
    // Blanks around numbers and within the colour are allowed, and an empty face name is valid.
    // Codes 93 and 92 mean italic and bold here; 90 means normal in both places.
    const auto font = deserialize_font(" 14 :75:93:92:True::0:( 10 ,20, 30,40 )");
    ASSERT_TRUE(font);
    EXPECT_EQ(*font, (Font{14, 75, FONT_STYLE_ITALIC, FONT_WEIGHT_BOLD, true, "", 0,
                           RgbaColour{10, 20, 30, 40}}));
}

TEST_F(FontTest, NativeFormRoundTripsThroughTheToolkitDescription) {
    const Font font{11,
                    74,
                    FONT_STYLE_ITALIC,
                    FONT_WEIGHT_BOLD,
                    true,
                    "DejaVu Sans",
                    0,
                    RgbaColour{200, 0, 5, 128}};
    // With no toolkit installed, the built-in description has to carry size, family, style,
    // weight, underline and face through the text.
    EXPECT_EQ(deserialize_font(font.serialize()), font);
}

TEST_F(FontTest, InstalledToolkitDescribesAndReadsTheNativeForm) {
    set_native_font_info(std::make_shared<OneFontToolkit>());
    EXPECT_EQ((Font{.point_size = 8, .face_name = "Mono"}).serialize(),
              "nfi|Face Mono 8|(0, 0, 0, 255)");

    const auto known = deserialize_font("nfi|Face Serif 9|(1, 2, 3, 4)");
    ASSERT_TRUE(known);
    // The toolkit's font had no colour set; 1, 2, 3, 4 comes from the last part of the text.
    EXPECT_EQ(*known, (Font{.point_size = 9, .face_name = "Serif", .colour = {1, 2, 3, 4}}));
}

TEST_F(FontTest, UnreadableNativeDescriptionGivesTheDefaultFontWithItsColour) {
    set_native_font_info(std::make_shared<OneFontToolkit>());
    // The text is well formed and just its description is unknown, so a default font comes back
    // and the colour is kept.
    EXPECT_EQ(deserialize_font("nfi|Comic|(9, 8, 7, 255)"),
              (Font{.colour = RgbaColour{9, 8, 7, 255}}));
    set_native_font_info(nullptr);
    // The colour in this text equals the default one, so the result is a plain Font.
    EXPECT_EQ(deserialize_font(windows_default), Font{});
}

TEST_F(FontTest, DamagedTextsReadAsNothing) {
    // In contrast to an unknown description, a bad colour or a wrong number of parts spoils the
    // whole text, in either form. Numbers must be whole and fit their type, which 99999999999 does
    // not in a 32-bit int.
    for (const char* text : {
             "10:74:90:90:False:Tahoma:33:(0, 0, 0)",         // three colour components
             "10:74:90:90:false:Tahoma:33:(0, 0, 0, 255)",    // underline in lower case
             "10:74:90:90:False:Tahoma:(0, 0, 0, 255)",       // seven fields
             "10:74:90:90:False:Tahoma:33:1:(0, 0, 0, 255)",  // nine fields
             "1O:74:90:90:False:Tahoma:33:(0, 0, 0, 255)",    // not a number
             "10.5:74:90:90:False:Tahoma:33:(0, 0, 0, 255)",
             "99999999999:74:90:90:False:Tahoma:33:(0, 0, 0, 255)",
             "10:74:90:90:False:Tahoma:33:(0, 0, 0, 256)",  // channel out of range
             "10:74:90:90:False:Tahoma:33:(0, x, 0, 255)",
             "10:74:90:90:False:Tahoma:33:(",
             "10:74:90:90:False:Tahoma:33:",
             "nfi|8;70;90;400;0;0;|(0, 0, 0)",
             "nfi|8;70;90;400;0;0;",
             "nfi|a|b|(0, 0, 0, 255)",
             "nfi|",
             "",
         }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(deserialize_font(text), std::nullopt);
    }
}

TEST_F(FontTest, SizeStepsDefaultToTwoPoints) {
    Font font{.point_size = 10};
    font.increment();
    font.increment();
    // Two default steps: 10 + 2 + 2 = 14. The explicit step below then gives 14 - 3 = 11.
    EXPECT_EQ(font.point_size, 14);
    font.decrement(3);
    EXPECT_EQ(font.point_size, 11);
}

}  // namespace
}  // namespace chronark
