/*
 * Follows a keyboard shortcut from the settings file into a menu label and back to the file. The
 * fixture reads a Config, builds a ShortcutController on it and registers fake menu items in bar
 * order; registration puts the shortcut into the label, or refuses it when an earlier item holds
 * it. Edits change the Config in memory and reach the disk only on a save. The tests without the
 * fixture cover the functions that build display names and take labels and shortcut texts apart.
 */
#include "config/shortcut.h"

#include "calendar/gregorian/timetype/timetype.h"
#include "config/dotfile.h"
#include "config/menuids.h"
#include "config/menushortcuts.h"
#include "support/fake_catalogue.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::read_file;
using testing::write_file;

// Stands in for a real menu item and keeps the label text, so that a test can read back what the
// controller wrote through set_label.
struct FakeMenuItem : MenuItemLabel {
    explicit FakeMenuItem(std::string text) : label(std::move(text)) {}
    std::string get_label() const override { return label; }
    void set_label(const std::string& text) override { label = text; }
    std::string label;
};

// The order decides conflicts, since the first item registered with a shortcut keeps it. The
// navigate menu is absent because it is registered only once a document is shown.
constexpr MenuName BAR_ORDER[] = {MenuName::file, MenuName::edit, MenuName::view,
                                  MenuName::chronark, MenuName::help};

// A settings file, the controller, and the menus registered in bar order the way the main
// window registers them: each item labelled, then recorded in sort order.
class ShortcutTest : public ::testing::Test {
  protected:
    void start(std::string_view settings_text = {}) {
        // Without settings text no file is created at all, which the save test relies on when it
        // checks that edits alone leave the path missing.
        if (!settings_text.empty()) {
            write_file(path_, settings_text);
        }
        config_ = std::make_unique<Config>(ApplicationArguments(path_.string(), false, {}));
        config_->read();
        controller_ = std::make_unique<ShortcutController>(*config_);
        for (const MenuName menu : BAR_ORDER) {
            register_menu(menu);
        }
    }
    void register_menu(MenuName menu) {
        for (const auto& entry : menu_shortcut_table(menu)) {
            // The records and labels_ hold pointers to these items. A deque keeps earlier elements
            // in place when it grows at the end; a vector would move them and leave those pointers
            // dangling.
            auto& item = items_.emplace_back(std::string(entry.label));
            labels_[entry.id] = &item;
            auto record = menu_item_info(menu, entry);
            record.menu_item = &item;
            // Comes last because registration may rewrite the label through record.menu_item,
            // which must already point to a labelled item.
            controller_->add_menu_item_info(std::move(record));
        }
    }
    // A Gregorian document's navigation items, registered after every other menu.
    void show_gregorian_document() {
        // Drops the records of the document shown before, found by the prefix of their display
        // names. Left in place they would be listed twice and would still hold their shortcuts
        // against the new ones.
        controller_->remove_menu_item_infos(display_name_prefix(MenuName::navigate));
        int k = 0;
        for (const auto& row : GregorianTimeType().get_navigation_functions()) {
            // Separators use up no number, so the ids run on without gaps.
            if (row.is_separator()) {
                continue;
            }
            const auto parts = extract_parts_from_menu_label(row.label);
            auto& item = items_.emplace_back(row.label);
            // k is raised here, so the record made below gets a number one above its id's offset:
            // the first item has id ID_NAVIGATE and ends with 1.
            const int id = ID_NAVIGATE + k++;
            labels_[id] = &item;
            controller_->add_menu_item_info(
                MenuItemInfo(id, &item, navigation_shortcut_key(id),
                             display_name_prefix(MenuName::navigate) + parts.text,
                             parts.key.value_or(""), parts.modifiers.value_or(""), {}, k));
        }
        register_menu(MenuName::navigate);
    }
    // The fallback differs from both "" and "+", so a test that expects one of these cannot pass
    // on a key that has no stored value.
    std::string stored(std::string_view key) { return config_->get_shortcut_key(key, "<none>"); }
    std::string label(int id) { return labels_.at(id)->label; }

    testing::TempDir dir_;
    fs::path path_ = dir_ / "settings.cfg";
    std::unique_ptr<Config> config_;
    std::unique_ptr<ShortcutController> controller_;
    std::deque<FakeMenuItem> items_;
    std::map<int, FakeMenuItem*> labels_;
};

TEST_F(ShortcutTest, EveryMenusDefaultShortcutsAreWrittenAndReadBack) {
    start();
    show_gregorian_document();
    ASSERT_TRUE(config_->write());

    const std::string text = read_file(path_);
    // The leading line break ties the match to the start of a line, so a longer key with the same
    // ending does not count.
    EXPECT_THAT(text, HasSubstr("\nshortcut_zoomin = Ctrl++\n"));
    EXPECT_THAT(text, HasSubstr("\nshortcut_help_content = F1\n"));
    // A second Config reads the file from disk, so the checks below see what was written and not
    // what the first one holds in memory.
    Config reread(ApplicationArguments(path_.string(), false, {}));
    reread.read();
    for (const MenuName menu : {MenuName::file, MenuName::edit, MenuName::view, MenuName::chronark,
                                MenuName::navigate, MenuName::help}) {
        for (const auto& entry : menu_shortcut_table(menu)) {
            SCOPED_TRACE(entry.config_key);
            EXPECT_EQ(reread.get_shortcut_key(entry.config_key, "<missing>"),
                      entry.default_shortcut);
        }
    }
    // "Go to Today" asks for the Toolbar's Ctrl+T and is refused; Go to Date keeps Ctrl+G.
    EXPECT_EQ(reread.get_shortcut_key(navigation_shortcut_key(ID_NAVIGATE), "<missing>"), "+");
    EXPECT_EQ(reread.get_shortcut_key(navigation_shortcut_key(ID_NAVIGATE + 1), "<missing>"),
              "Ctrl+G");
    // The refusal also takes the shortcut off the label, so screen and settings agree.
    EXPECT_EQ(label(ID_NAVIGATE), "Go to &Today");
    EXPECT_EQ(controller_->get_modifier_and_key("Navigate->Go to Today"),
              std::pair(std::string(), std::string()));
}

TEST_F(ShortcutTest, RegistrationPutsTheShortcutIntoTheLabel) {
    start();
    // In "Ctrl++" the first plus separates and the last one is the key, which gives the pair
    // "Ctrl" and "+".
    EXPECT_EQ(label(ID_ZOOMIN), "Zoom &In\tCtrl++");
    EXPECT_EQ(controller_->get_modifier_and_key("View->Zoom In"),
              std::pair(std::string("Ctrl"), std::string("+")));
    EXPECT_EQ(label(ID_FIND_MILESTONES), "Find Milestones...\tShift+Ctrl+M");
    EXPECT_EQ(label(ID_HELP), "&Contents\tF1");
    // No default against an empty settings file: the empty text, no tab.
    EXPECT_EQ(stored("shortcut_save_as"), "");
    EXPECT_EQ(label(ID_SAVEAS), "Save As...");
}

TEST_F(ShortcutTest, StoredShortcutsAreUsedAsWrittenAndDuplicatesRefused) {
    start(
        "[DEFAULT]\n"
        "shortcut_find = Alt+Ctrl+Q\n"
        "shortcut_find_categories = Ctrl+N\n"  // File->New registered first holds it
        "shortcut_toolbar = F1\n"              // a bare key, taken before Help->Contents
        "shortcut_legend = ctrl+N\n");         // compared exactly: not Ctrl+N
    EXPECT_EQ(label(ID_FIND), "Find...\tAlt+Ctrl+Q");
    EXPECT_EQ(controller_->get_modifier_and_key("Edit->Find"),
              std::pair(std::string("Alt+Ctrl"), std::string("Q")));

    // A refused shortcut is stored as "+", the form for no shortcut, in place of the text that was
    // read.
    EXPECT_EQ(stored("shortcut_find_categories"), "+");
    EXPECT_EQ(label(ID_FIND_CATEGORIES), "Find Categories...");
    EXPECT_EQ(label(ID_NEW), "New...\tCtrl+N");

    EXPECT_EQ(label(ID_TOOLBAR), "Toolbar\tF1");
    EXPECT_EQ(stored("shortcut_help_content"), "+");
    EXPECT_EQ(label(ID_HELP), "&Contents");

    EXPECT_EQ(stored("shortcut_legend"), "ctrl+N");
}

TEST_F(ShortcutTest, TheEditorChangesClearsAndRefusesTakenShortcuts) {
    start();
    // An empty text clears the shortcut. It is stored as "+", which does not count as taken, so
    // several items can be without a shortcut at once.
    controller_->edit("File->Open", "");
    EXPECT_EQ(stored("shortcut_file_open"), "+");
    EXPECT_EQ(label(ID_OPEN), "Open...");
    EXPECT_FALSE(controller_->exists("+", std::nullopt, "Edit->Find"));

    // File->New holds Ctrl+N, so the edit is refused and Edit->Find keeps its Ctrl+F.
    controller_->edit("Edit->Find", "Ctrl+N");
    EXPECT_EQ(stored("shortcut_find"), "Ctrl+F");
    EXPECT_TRUE(controller_->exists("Ctrl+N", std::nullopt, "Edit->Find"));
    // The item named last is left out of the search: Ctrl+N is taken as seen from Edit->Find, but
    // not as seen from its own holder.
    EXPECT_FALSE(controller_->exists("Ctrl+N", std::nullopt, "File->New"));
    EXPECT_EQ(controller_->get_display_name("Ctrl+N"), "File->New");

    controller_->edit("Edit->Find", "F5");
    EXPECT_EQ(label(ID_FIND), "Find...\tF5");
    EXPECT_TRUE(controller_->exists("F5", std::nullopt, "Help->Contents"));
    controller_->edit("Help->Contents", "F5");
    EXPECT_EQ(label(ID_HELP), "&Contents\tF1");

    // Written only by save.
    EXPECT_FALSE(fs::exists(path_));
    controller_->save();
    EXPECT_THAT(read_file(path_), HasSubstr("\nshortcut_find = F5\n"));
}

TEST_F(ShortcutTest, NavigationRecordsAreReplacedWhenADocumentIsShownAgain) {
    start();
    show_gregorian_document();
    // The count after the first showing is the yardstick: a second showing has to replace the
    // navigation records and not add to them.
    const auto count = controller_->get_display_names().size();
    show_gregorian_document();
    EXPECT_EQ(controller_->get_display_names().size(), count);
    const auto names = controller_->get_display_names();
    EXPECT_EQ(names.front(), "File->New");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Navigate->Go to Date"), 1);
}

TEST(ShortcutTables, DisplayNamesComeFromTheTranslatedMenuWordAndTheCleanedLabel) {
    EXPECT_EQ(display_name(MenuName::file, "New..."), "File->New");
    EXPECT_EQ(display_name(MenuName::chronark, "Create &Event..."), "Chronark->Create Event");
    EXPECT_EQ(display_name(MenuName::edit, "Find\u2026"), "Edit->Find");
    MenuItemInfo record;
    // This setter drops the ampersand and the three dots but keeps the single ellipsis character,
    // unlike display_name above, which removes that as well.
    record.set_config_display_name("Go to &Date...\u2026");
    EXPECT_EQ(record.config_display_name(), "Go to Date\u2026");

    // The menu word goes through the catalogue. The label is expected unchanged, as this catalogue
    // holds an entry for "File" alone.
    testing::FakeCatalogue catalogue({{"File", "Datei"}});
    EXPECT_EQ(display_name(MenuName::file, "New..."), "Datei->New");
}

TEST(ShortcutTables, ValidityFollowsTheEditorsTables) {
    struct Case {
        std::string_view modifier, key;
        bool valid;
    };
    // A letter needs a modifier and a modifier needs a key, while F5 may stand alone. Both parts
    // empty is valid too, as that means no shortcut. Names are compared exactly, so "ctrl" fails.
    for (const Case& c :
         {Case{"", "A", false}, Case{"Ctrl", "", false}, Case{"", "F5", true}, Case{"", "", true},
          Case{"Shift+Alt", "9", true}, Case{"Shift+Alt+Ctrl", "+", true},
          Case{"Ctrl", "F12", false}, Case{"ctrl", "A", false}}) {
        SCOPED_TRACE(std::string(c.modifier) + "|" + std::string(c.key));
        EXPECT_EQ(ShortcutController::is_valid(c.modifier, c.key), c.valid);
    }
}

TEST(ShortcutTables, ShortcutTextsSplitIntoModifiersAndKey) {
    struct Case {
        std::string_view text, modifiers, key;
    };
    // A lone "+" stands for no shortcut and gives two empty parts, whereas a plus after a
    // separator is the key itself.
    for (const Case& c : {Case{"+", "", ""}, Case{"", "", ""}, Case{"Ctrl++", "Ctrl", "+"},
                          Case{"Shift+Ctrl+M", "Shift+Ctrl", "M"}, Case{"PgUp", "", "PgUp"},
                          Case{"Ctrl+-", "Ctrl", "-"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(split_shortcut(c.text), std::pair(std::string(c.modifiers), std::string(c.key)));
    }
}

TEST(ShortcutTables, MenuLabelsGiveTextLetterModifiersAndKey) {
    auto parts = extract_parts_from_menu_label("Go to &Today\tCtrl+T");
    EXPECT_EQ(parts.text, "Go to Today");
    EXPECT_EQ(parts.accelerator, "T");
    EXPECT_EQ(parts.modifiers, "Ctrl");
    EXPECT_EQ(parts.key, "T");

    parts = extract_parts_from_menu_label("Backward\tPgUp");
    EXPECT_EQ(parts.text, "Backward");
    EXPECT_EQ(parts.accelerator, std::nullopt);
    // A part that is missing from the label is nullopt here, not an empty text as split_shortcut
    // returns.
    EXPECT_EQ(parts.modifiers, std::nullopt);
    EXPECT_EQ(parts.key, "PgUp");

    // An ampersand with nothing after it marks no letter; it is just removed from the text.
    parts = extract_parts_from_menu_label("Fit Century&");
    EXPECT_EQ(parts.text, "Fit Century");
    EXPECT_EQ(parts.accelerator, std::nullopt);
    EXPECT_EQ(parts.key, std::nullopt);

    // "+" strips the old shortcut together with its tab.
    EXPECT_EQ(label_with_shortcut("Find...\tCtrl+F", "+"), "Find...");
    EXPECT_EQ(label_with_shortcut("Find...", "Alt+F"), "Find...\tAlt+F");
}

}  // namespace
}  // namespace chronark
