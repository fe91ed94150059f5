/*
 * Exercises Config through real files in a temporary folder: reading, typed access, writing back,
 * notifications and the date formatter built from the settings. The fixture's helpers create a
 * Config for a path, attach an error reporter that collects texts, and then read. Many tests write
 * with one Config and then inspect the file or load it again, so that both directions are covered.
 * Damaged input is expected to fall back key by key, while a file that is no settings file at all
 * is protected unless it lies at the default path.
 */
#include "config/dotfile.h"

#include "calendar/coptic/dateformatter.h"
#include "general/errors.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::read_file;
using ::testing::StartsWith;
using testing::write_file;

class ConfigTest : public ::testing::Test {
  protected:
    // Settings at a path named on the command line.
    std::unique_ptr<Config> config_at(const fs::path& path, bool debug = false) {
        auto config = std::make_unique<Config>(ApplicationArguments(path.string(), debug, {}));
        // Attached before read, so reports from any later step reach the list. The lambda holds
        // the fixture's address, so the Config must not outlive the test.
        config->set_error_reporter([this](const std::string& text) { reports_.push_back(text); });
        config->read();
        return config;
    }
    std::unique_ptr<Config> config_with(std::string_view file_text) {
        // The file has to be complete before config_at runs, because reading happens once, inside
        // that call.
        write_file(path_, file_text);
        return config_at(path_);
    }

    // Declared before path_, whose initialiser uses it. Members are initialised in this order, so
    // swapping the two would build the path from an unconstructed folder.
    testing::TempDir dir_;
    fs::path path_ = dir_ / "settings.cfg";
    // Texts passed to the error reporter, in order of arrival.
    std::vector<std::string> reports_;
};

TEST_F(ConfigTest, AFirstRunWritesEveryKeyInOrderWithItsDefault) {
    // Nothing exists at this path yet, so what is written comes from the defaults alone.
    auto config = config_at(path_);
    ASSERT_TRUE(config->write());
    EXPECT_EQ(read_file(path_),
              read_file(fs::path(CHRONARK_TEST_DATA_DIR) / "settings/defaults.cfg"));
    EXPECT_TRUE(reports_.empty());
}

// A value of each key's type other than its default, as set and as read back.
SettingValue other_value(const SettingKey& key) {
    // The names are tested before the type because these keys accept only certain texts. The
    // general text at the end would read back as the default for them.
    const std::string name(key.name);
    if (name == "date_format") {
        return std::string("mmm/dd-yyyy");
    }
    if (name == "event_editor_tab_order") {
        return std::string(":43210");
    }
    if (name.starts_with("default_")) {
        return std::string("0044");
    }
    switch (key.type) {
        case SettingType::boolean:
            // The opposite of the default: "False" gives true, and any other default gives false.
            return key.default_text == "False";
        case SettingType::integer:
            // A workday length below one reads as the default, so it gets a positive number. The
            // other integers show that a minus sign survives.
            return name == "workday_length" ? 24 : -7;
        case SettingType::colour:
            return ColourTuple{1, 2, 3, 4};
        case SettingType::font:
            return std::string("nfi|Sans Bold 9|(1, 2, 3, 255)");
        case SettingType::text:
            break;
    }
    // Holds characters that settings files often treat as special, such as percent, equals, colon,
    // hash and semicolon. The name at the end makes the value differ from key to key, so mixed-up
    // keys would show.
    return "100% = a: b # c ; d " + name;
}

TEST_F(ConfigTest, EveryKeyRoundTripsWithItsType) {
    auto config = config_at(path_);
    for (const auto& key : setting_keys()) {
        config->set(key.name, other_value(key));
    }
    // A shortcut is stored as well, since its default comes from the caller and not from a table.
    config->set("shortcut_find", std::string("Ctrl+Shift+F"));
    ASSERT_TRUE(config->write());

    // A second Config has to take its values from the file, so nothing kept in memory by the first
    // can hide a loss.
    const auto again = config_at(path_);
    for (const auto& key : setting_keys()) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(again->get(key.name), other_value(key));
    }
    EXPECT_EQ(again->get_shortcut_key("shortcut_find", "Ctrl+F"), "Ctrl+Shift+F");
    EXPECT_FALSE(again->show_toolbar());
    EXPECT_EQ(again->bg_colour(), (ColourTuple{1, 2, 3, 4}));
    EXPECT_EQ(again->workday_length(), 24);
    EXPECT_EQ(again->get_date_format(), "mmm/dd-yyyy");
}

TEST_F(ConfigTest, KeysAreReadWithoutCaseAndWrittenInLowerCase) {
    auto config = config_with("[DEFAULT]\nSHOW_LEGEND = false\nShortcut_Find = Ctrl+G\n");
    EXPECT_FALSE(config->show_legend());
    EXPECT_EQ(config->get_shortcut_key("shortcut_find", "Ctrl+F"), "Ctrl+G");
    // Sets the value the file already had. The written text still changes, from "false" to
    // "False".
    config->set_show_legend(false);
    ASSERT_TRUE(config->write());
    const std::string text = read_file(path_);
    EXPECT_THAT(text, HasSubstr("\nshow_legend = False\n"));
    EXPECT_THAT(text,
                HasSubstr("\nevent_editor_font = nfi|1;8;-11;0;0;0;400;0;0;0;1;0;0;2;32;Arial|"
                          "(0, 0, 0, 255)\nshortcut_find = Ctrl+G\n\n"));
}

TEST_F(ConfigTest, UnknownKeysAndOtherSectionsAreWrittenBack) {
    auto config = config_with("[DEFAULT]\nshortcut_b = B\nshortcut_a = A\n[other]\nkeep = me\n");
    // Asking for a missing shortcut returns the given default and also stores it, which is why
    // shortcut_c appears in the file below.
    EXPECT_EQ(config->get_shortcut_key("shortcut_c", "C"), "C");
    // A changed key keeps its place: shortcut_b is still written before shortcut_a, and the new
    // shortcut_c comes last.
    config->set_shortcut_key("shortcut_b", "Ctrl+B");
    ASSERT_TRUE(config->write());
    EXPECT_THAT(read_file(path_),
                HasSubstr("\nshortcut_b = Ctrl+B\nshortcut_a = A\nshortcut_c = C\n\n"
                          "[other]\nkeep = me\n\n"));
}

TEST_F(ConfigTest, ADamagedFileLoadsWithDefaultsForWhatIsBroken) {
    // Each line breaks a different rule, mixed with good lines that must survive. Examples are a
    // colour with two parts, a part above 255, a word for a number, a date pattern without a day
    // and a tab order one character short.
    auto config = config_with(
        "[DEFAULT]\n"
        "show_legend = maybe\n"
        "show_toolbar = False\n"
        "bg_colour = (1, 2)\n"
        "weekend_colour = 1, 2, 3\n"
        "now_line_colour = (1, 2, 300)\n"
        "weekend_colour = (9, 9, 9)\n"  // a second time: neither value counts
        "sidebar_width = wide\n"
        "legend_pos = 3\n"
        "workday_length = 0\n"
        "date_format = yyyy-mm\n"
        "default_year = 20x0\n"
        "default_month = 07\n"
        "default_day = \n"
        "event_editor_tab_order = 0123:\n"
        "minor_strip_font = 10:74:90:90:false:Tahoma:33:(0, 0, 0, 255)\n"
        "era_font = nfi|Sans 9|(0, 0, 0)\n"
        "balloon_font = 12:74:90:90:False:Tahoma:33:(0, 0, 0, 255)\n"
        "fuzzy_icon = caf\xc3\xa9.png\n"
        "no value here\n");
    EXPECT_TRUE(config->show_legend());
    // A good line between broken ones keeps its value, so one bad entry does not discard the rest.
    EXPECT_FALSE(config->show_toolbar());
    EXPECT_EQ(config->bg_colour(), (ColourTuple{255, 255, 255, {}}));
    EXPECT_EQ(config->weekend_colour(), (ColourTuple{255, 255, 255, {}}));
    EXPECT_EQ(config->now_line_colour(), (ColourTuple{200, 0, 0, {}}));
    EXPECT_EQ(config->sidebar_width(), 200);
    EXPECT_EQ(config->legend_pos(), 3);
    // Zero is a number but not a usable length here, so the default of 8 is returned.
    EXPECT_EQ(config->workday_length(), 8);
    EXPECT_EQ(config->get_date_format(), "yyyy-mm-dd");
    EXPECT_EQ(config->default_year(), "2020");
    // Kept as text with its leading zero. The empty day on the next line of the file falls back to
    // "03".
    EXPECT_EQ(config->default_month(), "07");
    EXPECT_EQ(config->default_day(), "03");
    EXPECT_EQ(config->event_editor_tab_order(), "01234:");
    // The lower-case "false" inside the font text is accepted and comes back as "False", with the
    // other parts unchanged.
    EXPECT_EQ(config->minor_strip_font(), "10:74:90:90:False:Tahoma:33:(0, 0, 0, 255)");
    // The colour at the end of this font has three parts instead of four, so the whole text is
    // replaced by the default font.
    EXPECT_EQ(config->era_font(), "nfi|1;8;-11;0;0;0;400;0;0;0;1;0;0;2;32;Arial|(0, 0, 0, 255)");
    EXPECT_EQ(config->balloon_font(), "12:74:90:90:False:Tahoma:33:(0, 0, 0, 255)");
    EXPECT_EQ(config->fuzzy_icon(), "caf\xc3\xa9.png");
}

TEST_F(ConfigTest, NegativeLengthsThatAreDividedByReadAsTheDefault) {
    // A negative length gives 8 as zero does, while 24 in the next check is returned unchanged.
    EXPECT_EQ(config_with("[DEFAULT]\nworkday_length = -3\n")->workday_length(), 8);
    EXPECT_EQ(config_with("[DEFAULT]\nworkday_length = 24\n")->workday_length(), 24);
}

TEST_F(ConfigTest, AFileThatIsNotUtf8IsReadInAFallbackEncoding) {
    // The single byte e9 followed by a dot is not valid UTF-8. It is read as an accented e and
    // returned as the two bytes c3 a9, and the line after it must still count.
    auto config = config_with("[DEFAULT]\nfuzzy_icon = caf\xe9.png\nshow_legend = False\n");
    EXPECT_EQ(config->fuzzy_icon(), "caf\xc3\xa9.png");
    EXPECT_FALSE(config->show_legend());
}

TEST_F(ConfigTest, AFileWithoutSectionHeaderGivesDefaults) {
    // The first line would be readable on its own, but without a section header above it the value
    // is not taken and the default stays.
    auto config = config_with("show_legend = False\nbroken");
    EXPECT_TRUE(config->show_legend());
}

// Settings at the default path, for the cases where that matters.
class DefaultPathConfigTest : public ConfigTest {
  protected:
    void SetUp() override {
        home_ = std::getenv("HOME") != nullptr ? std::optional<std::string>(std::getenv("HOME"))
                                               : std::nullopt;
        // The temporary folder is a fixture member, so it exists by now, and the default path then
        // points into it.
        setenv("HOME", dir_.path().c_str(), 1);
    }
    void TearDown() override {
        if (home_) {
            setenv("HOME", home_->c_str(), 1);
        } else {
            // HOME was not set before the test, so it is removed again.
            unsetenv("HOME");
        }
    }
    std::optional<std::string> home_;
};

TEST_F(DefaultPathConfigTest, ADamagedDefaultFileIsReplacedAtTheNextWrite) {
    // Asked for only after SetUp has changed HOME. Calling it earlier would give a path in the
    // real home folder.
    const fs::path path = default_config_file_path();
    // Has to be a stopping check: if the path were elsewhere, the next line would overwrite a file
    // outside the temporary folder.
    ASSERT_EQ(path, dir_ / ".chronarkapp.cfg");
    write_file(path, "not a settings file\n");
    auto config = config_at(path);
    // Content that is no settings file blocks writing at a path given by the user, but at the
    // default path it is replaced.
    EXPECT_TRUE(config->write());
    EXPECT_THAT(read_file(path), StartsWith("[DEFAULT]\nselected_event_box_drawer = "));
}

class NotASettingsFile : public ConfigTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(NotASettingsFile, NamedOnTheCommandLineIsNeverOverwritten) {
    write_file(path_, GetParam());
    auto config = config_at(path_);
    // Makes a change in memory, so the last check can show that the refused write does not undo
    // it.
    config->set_show_legend(false);
    EXPECT_FALSE(config->write());
    // Compared in full, so even a partly written or truncated file would be noticed.
    EXPECT_EQ(read_file(path_), GetParam());
    ASSERT_THAT(reports_, ElementsAre(StartsWith("Unable to write configuration file.\n" +
                                                 path_.string() + "\n\n")));
    EXPECT_THAT(reports_[0], HasSubstr("not a settings file"));
    EXPECT_FALSE(config->show_legend());
}

// The third text begins with a bracket like a section header and must still be refused. The last
// one is given its length of 16, because a plain literal would end at the first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, NotASettingsFile,
    ::testing::Values("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<chronark>\n</chronark>\n",
                      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n",
                      "[link](http://example.org)\nSome text\n",
                      std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));

TEST_F(ConfigTest, AnEmptyFileNamedOnTheCommandLineIsWritten) {
    // An empty file holds nothing that could be lost, so it is not protected like other content
    // without settings.
    auto config = config_with("");
    EXPECT_TRUE(config->write());
    EXPECT_THAT(read_file(path_), StartsWith("[DEFAULT]\n"));
}

TEST_F(ConfigTest, AFailedWriteIsReportedAndKeepsTheSettings) {
    // A regular file takes the place of a folder in the path below, so creating the settings file
    // must fail, whatever the user's rights are.
    write_file(dir_ / "file", "x");
    auto config = config_at(dir_ / "file" / "settings.cfg");
    config->set_show_legend(false);
    EXPECT_FALSE(config->write());
    ASSERT_THAT(reports_,
                ElementsAre(StartsWith("Unable to write configuration file.\n" +
                                       (dir_ / "file" / "settings.cfg").string() + "\n\n")));
    EXPECT_FALSE(config->show_legend());
}

TEST_F(ConfigTest, WritingReplacesTheFileWhole) {
    // The old file is far longer than the new one because of the 5000 hash signs. Writing over it
    // without cutting it off would leave a tail, and the size check would fail.
    write_file(path_, "[DEFAULT]\nshow_legend = False\n" + std::string(5000, '#') + "\n");
    auto config = config_at(path_);
    ASSERT_TRUE(config->write());
    EXPECT_EQ(read_file(path_).size(),
              read_file(fs::path(CHRONARK_TEST_DATA_DIR) / "settings/defaults.cfg").size() +
                  1);  // "True" became "False"
    // One entry in the folder means that writing leaves no helper file next to the settings.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

TEST_F(ConfigTest, LinesThatAreNotUtf8AreLeftOutAndNamedInDebugMode) {
    auto config = config_at(path_, /*debug=*/true);
    // The byte ff can never occur in valid UTF-8, while the next value is a valid two-byte letter.
    config->set_shortcut_key("shortcut_bad", "\xff");
    config->set_shortcut_key("shortcut_good", "\xc3\xa9");
    ::testing::internal::CaptureStdout();
    // Still counts as success: the bad line is skipped and named on standard output, and the rest
    // is written.
    ASSERT_TRUE(config->write());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Unable to write the setting 'shortcut_bad' with the value '\\xff'.\n");
    const std::string text = read_file(path_);
    EXPECT_THAT(text, ::testing::Not(HasSubstr("shortcut_bad")));
    EXPECT_THAT(text, HasSubstr("shortcut_good = \xc3\xa9\n"));
}

TEST_F(ConfigTest, NotificationsPerKind) {
    auto config = config_at(path_);
    int by_key = 0;
    int any = 0;
    int other_key = 0;
    const auto a = config->listen_for(std::string("show_legend"), [&] { ++by_key; });
    const auto b = config->listen_for_any([&] { ++any; });
    const auto c = config->listen_for(std::string("bg_colour"), [&] { ++other_key; });
    // Returns the three counters and sets them back to zero, so each check below sees just the
    // calls since the previous one.
    const auto count = [&] {
        const std::vector<int> counts = {by_key, any, other_key};
        by_key = any = other_key = 0;
        return counts;
    };

    config->set_show_legend(false);
    // One change calls the listener for that key once and the general listener twice. The listener
    // for another key stays silent.
    EXPECT_THAT(count(), ElementsAre(1, 2, 0));
    config->set_bg_colour(ColourTuple{1, 2, 3, 255});
    // Setting this colour tells nobody, not even the listener registered for bg_colour, yet the
    // next line shows that the value is stored.
    EXPECT_THAT(count(), ElementsAre(0, 0, 0));
    EXPECT_EQ(std::get<ColourTuple>(config->get("bg_colour")), (ColourTuple{1, 2, 3, 255}));
    config->set_event_font("nfi|Sans 9|(0, 0, 0, 255)");
    // A font change reaches the general listener once, where a new workday length below reaches it
    // twice.
    EXPECT_THAT(count(), ElementsAre(0, 1, 0));
    config->set_workday_length(6);
    EXPECT_THAT(count(), ElementsAre(0, 2, 0));
    config->set_week_start("sunday");
    config->set_date_format("dd/mm/yyyy");
    // The two setters are counted together and give one call each.
    EXPECT_THAT(count(), ElementsAre(0, 2, 0));
    config->set_window_size({1, 2});
    config->set_window_pos({3, 4});
    config->set_selected_event_box_drawer("Other");
    config->set_shortcut_key("shortcut_find", "Ctrl+F");
    config->get_shortcut_key("shortcut_new", "Ctrl+N");
    config->append_recently_opened("/a.chronark");
    // Window geometry, the selected drawer, shortcuts and recent files change without a
    // notification, even when reading a shortcut stores its default.
    EXPECT_THAT(count(), ElementsAre(0, 0, 0));
}

TEST_F(ConfigTest, WeekStart) {
    auto config = config_at(path_);
    int any = 0;
    const auto listening = config->listen_for_any([&] { ++any; });
    EXPECT_TRUE(config->week_starts_on_monday());
    try {
        // The value is compared with case, so the capital letter makes it invalid. A refused value
        // must leave the old one in place and call no listener.
        config->set_week_start("Sunday");
        FAIL() << "no failure";
    } catch (const ValueError& e) {
        EXPECT_STREQ(e.what(), "Invalid week start.");
    }
    EXPECT_EQ(config->get_week_start(), "monday");
    EXPECT_EQ(any, 0);
    config->set_week_start("sunday");
    EXPECT_FALSE(config->week_starts_on_monday());
}

TEST_F(ConfigTest, WindowGeometry) {
    auto config = config_with("[DEFAULT]\nwindow xpos = -2000\nwindow ypos = -5\n");
    EXPECT_EQ(config->get_window_size(), std::make_pair(900, 500));
    // The position is limited when read. With a width of 900 the left edge may go no further than
    // 100 - 900 = -800, and the top edge no higher than 0.
    EXPECT_EQ(config->get_window_pos(), std::make_pair(-800, 0));
    // The limit 100 - width does not fit into an int for this width. It is expected to stop at
    // INT_MAX, which then exceeds the stored position of 10.
    config->set_window_size({INT_MIN, 300});
    config->set_window_pos({10, 20});
    EXPECT_EQ(config->get_window_pos(), std::make_pair(INT_MAX, 20));
    EXPECT_EQ(config->get_window_size(), std::make_pair(INT_MIN, 300));
}

TEST_F(ConfigTest, RecentFiles) {
    auto config = config_at(path_);
    EXPECT_FALSE(config->has_recently_opened_files());
    EXPECT_EQ(config->get_latest_recently_opened_file(), std::nullopt);
    for (const auto* name : {"/d/1", "/d/2", "/d/3", "/d/4", "/d/5", "/d/6"}) {
        config->append_recently_opened(name);
    }
    // The newest comes first and five are kept, so the sixth entry pushes out "/d/1".
    EXPECT_THAT(config->get_recently_opened(), ElementsAre("/d/6", "/d/5", "/d/4", "/d/3", "/d/2"));
    // An entry already in the list moves to the front and is not added twice.
    config->append_recently_opened("/d/4");
    // This name and the next four are ignored. The list is stored as one text joined by commas, so
    // a name with a comma would come back as two.
    config->append_recently_opened(":tutorial:");
    config->append_recently_opened(":numtutorial:");
    config->append_recently_opened("/d/with,comma");
    config->append_recently_opened("/d/with\nbreak");
    config->append_recently_opened("/d/not\xffutf8");
    EXPECT_THAT(config->get_recently_opened(), ElementsAre("/d/4", "/d/6", "/d/5", "/d/3", "/d/2"));
    EXPECT_EQ(std::get<std::string>(config->get("recent_files")), "/d/4,/d/6,/d/5,/d/3,/d/2");
    EXPECT_EQ(config->get_latest_recently_opened_file(), "/d/4");
    EXPECT_TRUE(config->has_recently_opened_files());
    config->set_open_recent_at_startup(false);
    // The list still has five entries, but with opening at startup switched off the answer is no.
    EXPECT_FALSE(config->has_recently_opened_files());

    // Paths are cleaned before they are stored: doubled slashes, "." and "z/.." disappear, a
    // closing slash is dropped, and a relative name is joined to the current folder. The three new
    // entries push out the last three old ones.
    config->append_recently_opened("/x//y/./z/../plan.chronark");
    config->append_recently_opened("/x/dir/");
    config->append_recently_opened("relative.chronark");
    EXPECT_THAT(config->get_recently_opened(),
                ElementsAre((fs::current_path() / "relative.chronark").string(), "/x/dir",
                            "/x/y/plan.chronark", "/d/4", "/d/6"));
}

TEST_F(ConfigTest, RecentFilesSkipEmptyPieces) {
    auto config = config_with("[DEFAULT]\nrecent_files = ,/a,,/b,\n");
    EXPECT_THAT(config->get_recently_opened(), ElementsAre("/a", "/b"));
}

TEST_F(ConfigTest, GetAndSet) {
    auto config = config_at(path_);
    EXPECT_EQ(config->get("show_legend"), SettingValue(true));
    // The name is matched without case, as in the file.
    EXPECT_EQ(config->get("Window XPos"), SettingValue(-1));
    EXPECT_EQ(config->get("bg_colour"), SettingValue(ColourTuple{255, 255, 255, {}}));
    EXPECT_EQ(config->get("selected_event_box_drawer"),
              SettingValue(std::string("Default Event box drawer")));
    // Reading an unknown name throws, whereas set further down accepts the new name shortcut_x.
    EXPECT_THROW(config->get("no_such_key"), std::out_of_range);
    config->set("bg_colour", "(1, 2, 3)");  // a text is stored unchanged
    EXPECT_EQ(config->bg_colour(), (ColourTuple{1, 2, 3, {}}));
    // The text "off" is understood as false when the typed getter reads it.
    config->set("show_legend", "off");
    EXPECT_FALSE(config->show_legend());
    config->set("shortcut_x", "Ctrl+X");
    EXPECT_EQ(config->get("shortcut_x"), SettingValue(std::string("Ctrl+X")));
}

TEST_F(ConfigTest, DateFormatterFollowsThePatternAndTheDefaults) {
    auto config = config_at(path_);
    EXPECT_EQ(config->get_date_formatter()->format(BigInt(2023), 5, 6),
              std::make_pair(std::string("2023-05-06"), false));

    config->set_date_format("dd/mm/yyyy");
    // The formatter is fetched again after each change of pattern, so every check uses one built
    // from the current setting.
    EXPECT_EQ(config->get_date_formatter()->format(BigInt(2023), 5, 6).first, "06/05/2023");
    config->set_date_format("mmm/dd-yyyy");
    EXPECT_EQ(config->get_date_formatter()->format(BigInt(2023), 5, 6).first, "May/06-2023");

    config->set_date_format("yyyy-mm-dd");
    config->set_use_date_default_values(true);
    const auto formatter = config->get_date_formatter();
    // Given just the year, parse fills in the default month 2 and day 3, because default values
    // were switched on before the formatter was fetched.
    EXPECT_EQ(formatter->parse("2023", false), std::make_tuple(BigInt(2023), 2, 3));
    EXPECT_EQ(formatter->format_sample_date(), "2020-02-03");
}

TEST_F(ConfigTest, DateFormatterOfADamagedPatternUsesTheDefaultPattern) {
    // Both values are unusable: the pattern has no separators and the year is no number. The
    // formatter must still work, with yyyy-mm-dd and the year 2020.
    auto config = config_with("[DEFAULT]\ndate_format = yyyymmdd\ndefault_year = x\n");
    const auto formatter = config->get_date_formatter();
    EXPECT_EQ(formatter->format(BigInt(2023), 5, 6).first, "2023-05-06");
    EXPECT_EQ(formatter->format_sample_date(), "2020-02-03");
}

TEST_F(ConfigTest, DateFormatterOfTheKindAskedFor) {
    auto config = config_at(path_);
    config->set_date_format("dd.mm.yyyy");
    // The template argument chooses the class that is built, and the pattern from the settings is
    // applied to it as well.
    const std::unique_ptr<CopticDateFormatter> formatter =
        config->get_date_formatter<CopticDateFormatter>();
    // Month 13 exists in the Coptic calendar, so this date would not pass in a formatter limited
    // to twelve months.
    EXPECT_EQ(formatter->parse("05.13.1700", false), std::make_tuple(BigInt(1700), 13, 5));
    EXPECT_EQ(formatter->format(BigInt(1700), 13, 5).first, "05.13.1700");
}

TEST(ReadConfig, ReadsTheFileItIsGiven) {
    testing::TempDir dir;
    write_file(dir / "s.cfg", "[DEFAULT]\nuse_second = True\n");
    // Covers the whole start-up call. Besides the setting from the file, the returned Config must
    // pass on the path, the debug flag and the first of the two file names.
    const auto config = read_config(
        ApplicationArguments((dir / "s.cfg").string(), true, {"a.chronark", "b.chronark"}));
    EXPECT_TRUE(config->use_second());
    EXPECT_EQ(config->path(), (dir / "s.cfg").string());
    EXPECT_TRUE(config->debug_enabled());
    EXPECT_TRUE(config->has_files());
    EXPECT_EQ(config->first_file(), "a.chronark");
}

}  // namespace
}  // namespace chronark
