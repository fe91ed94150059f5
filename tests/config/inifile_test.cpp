/*
 * Pins down how settings text is split into named sections of ordered key and value pairs, and how
 * such pairs become text again. The parsing tests hand a literal text to IniFile::parse together
 * with a Problems record, then check the entries that were kept against what the record counted.
 * The writing test goes the other way, from entries to exact bytes and back through parse.
 */
#include "config/inifile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(IniFile, ReadsTheCommonForms) {
    IniFile::Problems problems;
    // The first '=' or ':' on a line ends the key, so "a=True;b=False;" survives whole as a value
    // and the later ':' in the text line stays in it. Keys are lower-cased, values keep their
    // case.
    const auto ini = IniFile::parse(
        "# a comment\n"
        "[DEFAULT]\n"
        "Show_Legend = false\n"
        "; another comment\n"
        "    # an indented comment\n"
        "week_start: sunday\n"
        "experimental_features = a=True;b=False;\n"
        "shortcut_find=Ctrl+F\r\n"
        "window xpos = -1\n"
        "text = 100% # not a comment : still the value\n"
        "empty =\n"
        "long = first\n"
        "\tsecond\n"
        "\n"
        "    third\n"
        "after = 1\n"
        "[other]\n"
        "k = v\n",
        &problems);
    ASSERT_EQ(ini.sections().size(), 2u);
    // ElementsAre also fixes the file's order. The three lines of "long" lose their indentation
    // but keep the blank line between them, giving "first\nsecond\n\nthird".
    EXPECT_THAT(
        ini.sections()[0].entries,
        ElementsAre(Pair("show_legend", "false"), Pair("week_start", "sunday"),
                    Pair("experimental_features", "a=True;b=False;"),
                    Pair("shortcut_find", "Ctrl+F"), Pair("window xpos", "-1"),
                    Pair("text", "100% # not a comment : still the value"), Pair("empty", ""),
                    Pair("long", "first\nsecond\n\nthird"), Pair("after", "1")));
    EXPECT_EQ(ini.sections()[1].name, "other");
    EXPECT_THAT(ini.sections()[1].entries, ElementsAre(Pair("k", "v")));
    EXPECT_FALSE(problems.not_a_settings_file());
}

TEST(IniFile, WritesKeyBlankEqualsBlankValueAndReadsItsOwnTextBack) {
    IniFile ini;
    // Further lines of a value are written behind a tab, the blank one too, because an unindented
    // line would start a new entry when read.
    ini.section("DEFAULT").entries = {
        {"a", "1"}, {"window xpos", "-1"}, {"empty", ""}, {"lines", "one\n\ntwo"}};
    ini.section("other").entries = {{"k", "v"}};
    const std::string text = ini.to_text();
    EXPECT_EQ(text,
              "[DEFAULT]\na = 1\nwindow xpos = -1\nempty = \nlines = one\n\t\n\ttwo\n\n"
              "[other]\nk = v\n\n");
    IniFile::Problems problems;
    const auto again = IniFile::parse(text, &problems);
    EXPECT_EQ(again.sections()[0].entries, ini.sections()[0].entries);
    EXPECT_EQ(again.sections()[1].entries, ini.sections()[1].entries);
    EXPECT_FALSE(problems.not_a_settings_file());
}

TEST(IniFile, LeavesOutDuplicatedKeysAndCountsWhatItCannotRead) {
    IniFile::Problems problems;
    // Both spellings fold to show_legend, so neither False nor True is kept.
    const auto ini = IniFile::parse(
        "<?xml version=\"1.0\"?>\n"
        "before any header\n"
        "[DEFAULT]\n"
        "show_legend = False\n"
        "SHOW_LEGEND = True\n"
        "no delimiter here\n"
        "= no key\n"
        "[]\n"
        "kept = yes\n",
        &problems);
    ASSERT_EQ(ini.sections().size(), 1u);
    EXPECT_THAT(ini.sections()[0].entries, ElementsAre(Pair("kept", "yes")));
    EXPECT_EQ(problems.lines_outside_sections, 2u);
    // These are the line without a delimiter, the one without a key and the empty header. "[]"
    // opens no section, so "kept" still lands in DEFAULT.
    EXPECT_EQ(problems.unreadable_lines, 3u);
    EXPECT_TRUE(problems.not_a_settings_file());
}

TEST(IniFile, AnEmptyTextIsASettingsFileWithoutSections) {
    IniFile::Problems problems;
    EXPECT_TRUE(IniFile::parse("\n  \n# only comments\n", &problems).sections().empty());
    EXPECT_FALSE(problems.not_a_settings_file());
}

}  // namespace
}  // namespace chronark
