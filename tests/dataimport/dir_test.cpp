/*
 * Checks import_db_from_dir on real folder trees built in a temporary directory. Folders must
 * become categories, with colors derived from their place in the tree, and files must become point
 * events at their modification time. The fixture creates entries below root_, each test then
 * imports that folder and compares the resulting database. Links, unreadable folders and paths
 * that are no folder have tests of their own, and the last test compares the tree before and after
 * an import.
 */
#include "dataimport/dir.h"

#include "canvas/data/category.h"
#include "canvas/data/event.h"
#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "support/category_names.h"
#include "support/file_contents.h"
#include "support/file_permissions.h"
#include "support/gregorian_dates.h"
#include "support/temp_dir.h"
#include "support/time_printers.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace chronark {
namespace {

namespace fs = std::filesystem;
using testing::category_names;
using ::testing::ElementsAre;
using testing::gregorian;
using ::testing::UnorderedElementsAre;

// Sets the file's modification time to the local date and time plus nanoseconds.
void set_local_mtime(const fs::path& file, int year, int month, int day, int hour, int minute,
                     int second, long nanoseconds = 0) {
    // struct tm counts years from 1900 and months from 0, hence the two subtractions.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime find out whether daylight saving time applies on that date; a
    // fixed 0 would shift summer times by an hour in zones that have it.
    local.tm_isdst = -1;
    // The first entry is the access time, the second the modification time.
    const timespec times[2] = {{std::mktime(&local), nanoseconds},
                               {std::mktime(&local), nanoseconds}};
    // With this flag a link would have its own time set, not that of its target.
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Keyed by name, which works because the import gives each category a different name. The map also
// sorts by name, so a test can list its expectations in that order whatever order the folders were
// read in.
std::map<std::string, Color> colors_by_name(MemoryDB& db) {
    std::map<std::string, Color> colors;
    for (const auto& category : db.get_categories()) {
        colors[category->get_name()] = category->get_color();
    }
    return colors;
}

// Every file and folder below the root, with its size and modification time.
std::set<std::string> snapshot(const fs::path& root) {
    std::set<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // lstat describes a link itself and does not fail on one whose target is missing.
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        // The nanoseconds reveal a file rewritten within the same second at the same size.
        entries.insert(entry.path().string() + " " + std::to_string(status.st_size) + " " +
                       std::to_string(status.st_mtim.tv_sec) + "." +
                       std::to_string(status.st_mtim.tv_nsec));
    }
    return entries;
}

// root_ does not exist until a test makes something in it. An empty relative path makes the root
// folder alone.
class DirectoryImportTest : public ::testing::Test {
  protected:
    fs::path make_dir(const fs::path& relative) {
        fs::create_directories(root_ / relative);
        return root_ / relative;
    }
    fs::path make_file(const fs::path& relative) {
        fs::create_directories((root_ / relative).parent_path());
        testing::write_file(root_ / relative, "x");
        return root_ / relative;
    }

    testing::TempDir dir_;
    // Must stay below dir_, because members are initialized in the order of their declaration and
    // this one uses dir_.
    fs::path root_ = dir_ / "root";
};

TEST_F(DirectoryImportTest, SubdirectoriesShareTheHuesOfTheirParent) {
    make_dir("a");
    make_dir("b");
    make_dir("c");

    const auto db = import_db_from_dir(root_);

    const auto categories = db->get_categories();
    ASSERT_EQ(categories.size(), 4U);
    // The root comes first in the list, so the loop below can start at 1 and expect a parent for
    // each remaining category.
    EXPECT_EQ(categories[0]->get_name(), "root");
    EXPECT_EQ(categories[0]->get_color(), (Color{255, 0, 0}));
    std::vector<Color> colors;
    for (std::size_t i = 1; i < categories.size(); ++i) {
        colors.push_back(categories[i]->get_color());
        ASSERT_NE(categories[i]->get_parent(), nullptr);
        EXPECT_EQ(categories[i]->get_parent()->get_name(), "root");
    }
    // Three children divide the color circle into fourths, at hues of about 90, 180 and 270
    // degrees, with the root at 0. At a saturation of four fifths the lowest channel is 50. Which
    // folder gets which hue depends on the listing order, so the order is left open.
    EXPECT_THAT(colors, UnorderedElementsAre(Color{153, 255, 50}, Color{50, 255, 255},
                                             Color{153, 50, 255}));
}

TEST_F(DirectoryImportTest, SaturationFallsByAFifthPerLevelUntilWhite) {
    make_dir("l1/l2/l3/l4/l5/l6/l7");

    const auto colors = colors_by_name(*import_db_from_dir(root_));

    // The lowest channel climbs 50, 101, 152, 203, 255 as the saturation falls from 0.8 to 0, and
    // stays at white from l5 on. An only child takes the hue halfway between its parent's and the
    // end of the circle: 180, 270, 315, then about 337 degrees.
    EXPECT_THAT(colors, ElementsAre(std::pair{std::string("l1"), Color{50, 255, 255}},
                                    std::pair{std::string("l2"), Color{178, 101, 255}},
                                    std::pair{std::string("l3"), Color{255, 152, 229}},
                                    std::pair{std::string("l4"), Color{255, 203, 223}},
                                    std::pair{std::string("l5"), Color{255, 255, 255}},
                                    std::pair{std::string("l6"), Color{255, 255, 255}},
                                    std::pair{std::string("l7"), Color{255, 255, 255}},
                                    std::pair{std::string("root"), Color{255, 0, 0}}));
}

TEST_F(DirectoryImportTest, EqualFolderNamesAreNumbered) {
    make_dir("x/docs");
    make_dir("y/docs");
    make_dir("z/docs");

    // Which of the three folders keeps the bare name depends on the order of reading, so only the
    // set of names is checked.
    EXPECT_THAT(category_names(*import_db_from_dir(root_)),
                UnorderedElementsAre("root", "x", "y", "z", "docs", "docs(1)", "docs(2)"));

    // The function also appends the name it returns to the list, which is what makes the next call
    // avoid it. With "a" and "a(1)" taken the first free number is 2; "c" is free and is still
    // recorded.
    std::vector<std::string> used = {"a", "a(1)", "b"};
    EXPECT_EQ(get_unique_cat_name("a", used), "a(2)");
    EXPECT_EQ(get_unique_cat_name("c", used), "c");
    EXPECT_THAT(used, ElementsAre("a", "a(1)", "b", "a(2)", "c"));
}

TEST_F(DirectoryImportTest, FilesArePointsAtTheirModificationTimeInTheirFolder) {
    set_local_mtime(make_file("plan.txt"), 2024, 5, 1, 12, 34, 56, 900'000'000);
    make_dir("sub");
    // The byte \xff is not valid UTF-8 and has to come out as the replacement character U+FFFD.
    // The date lies before 1970, where the seconds are negative: the half second must still be
    // dropped to 23:59:59 and not be rounded up to midnight.
    set_local_mtime(make_file("sub/Ärger \xff.txt"), 1960, 2, 29, 23, 59, 59, 500'000'000);

    const auto db = import_db_from_dir(root_);

    std::map<std::string, std::pair<TimePeriod, std::string>> events;
    for (const auto& event : db->get_all_events()) {
        // Dereferencing the category name relies on each file having the category of its folder.
        events.emplace(event->get_text(),
                       std::pair{event->get_time_period(), *event->get_category_name()});
    }
    const Time plan = gregorian(2024, 5, 1, 12, 34, 56);
    const Time old = gregorian(1960, 2, 29, 23, 59, 59);
    EXPECT_THAT(events, UnorderedElementsAre(
                            std::pair{std::string("plan.txt"),
                                      std::pair{TimePeriod(plan, plan), std::string("root")}},
                            std::pair{std::string("Ärger \uFFFD.txt"),
                                      std::pair{TimePeriod(old, old), std::string("sub")}}));
}

TEST_F(DirectoryImportTest, OnlyTheRootCategoryIsVisible) {
    make_dir("a/b");
    make_dir("c");

    const auto db = import_db_from_dir(root_);

    std::vector<std::string> hidden;
    // The root is the one category missing from this list.
    for (const auto& category : db->get_hidden_categories()) {
        hidden.push_back(category->get_name());
    }
    EXPECT_THAT(hidden, UnorderedElementsAre("a", "b", "c"));
}

TEST_F(DirectoryImportTest, LinksAreNotFollowedAndDanglingOnesAreSkipped) {
    const fs::path outside = dir_ / "outside";
    fs::create_directories(outside);
    testing::write_file(outside / "far.txt", "x");
    // The link made below gets the current time as its own, so finding the 2020 date on the event
    // proves that the target's time was read.
    set_local_mtime(outside / "far.txt", 2020, 1, 2, 3, 4, 5);
    make_dir("real");
    fs::create_directory_symlink(outside, root_ / "to_outside");
    // Following this link would lead back into the root without end.
    fs::create_directory_symlink(root_, root_ / "real" / "loop");
    fs::create_symlink(dir_ / "nowhere", root_ / "dangling");
    fs::create_symlink(outside / "far.txt", root_ / "to_file");

    const auto db = import_db_from_dir(root_);

    // A link to a folder gives neither a category nor an event, while a link to an existing file
    // gives an event under the link's name.
    EXPECT_THAT(category_names(*db), UnorderedElementsAre("root", "real"));
    const auto events = db->get_all_events();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]->get_text(), "to_file");
    EXPECT_EQ(events[0]->get_start_time(), gregorian(2020, 1, 2, 3, 4, 5));
}

TEST_F(DirectoryImportTest, AnEmptyFolderIsOneCategory) {
    make_dir("");

    const auto db = import_db_from_dir(root_);

    EXPECT_THAT(category_names(*db), ElementsAre("root"));
    EXPECT_TRUE(db->get_all_events().empty());
    EXPECT_TRUE(db->get_hidden_categories().empty());
}

TEST_F(DirectoryImportTest, ARootWithATrailingSeparatorIsNamedByItsFolder) {
    make_dir("");

    // A path ending in a separator has an empty filename(), so the name cannot be taken from there
    // directly.
    EXPECT_THAT(category_names(*import_db_from_dir(root_.string() + "/")), ElementsAre("root"));
}

TEST_F(DirectoryImportTest, WhatIsNoFolderGivesAnEmptyDocument) {
    testing::write_file(dir_ / "file.txt", "x");
    // A missing path and a regular file are treated alike: no exception, but an empty read-only
    // document.
    for (const fs::path& path : {dir_ / "missing", dir_ / "file.txt"}) {
        SCOPED_TRACE(path);
        const auto db = import_db_from_dir(path);
        EXPECT_TRUE(db->get_categories().empty());
        EXPECT_TRUE(db->get_all_events().empty());
        EXPECT_TRUE(db->is_read_only());
    }
}

// A subfolder that cannot be listed is left out; the folder asked for fails the import, so
// that it is never shown as empty.
TEST_F(DirectoryImportTest, AnUnreadableFolderFailsAndAnUnreadableSubfolderIsLeftOut) {
    make_file("kept.txt");
    make_file("closed/hidden.txt");
    fs::permissions(root_ / "closed", fs::perms::none);
    {
        testing::ObeyFilePermissions obey;
        const auto db = import_db_from_dir(root_);
        // The closed folder does not even appear as a category; only the root and kept.txt remain.
        EXPECT_THAT(category_names(*db), ElementsAre("root"));
        EXPECT_EQ(db->get_all_events().size(), 1u);

        // Now the folder asked for is itself unreadable, which has to throw instead of giving an
        // empty result.
        fs::permissions(root_, fs::perms::none);
        try {
            import_db_from_dir(root_);
            ADD_FAILURE() << "imported";
        } catch (const ChronarkIOError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to read from filename '" + root_.string() +
                                                     "'.\n\nPermission denied");
        }
    }
    // Permissions are given back so that the temporary directory can be removed. The root goes
    // first, since "closed" cannot be reached through a root without search permission.
    fs::permissions(root_, fs::perms::owner_all);
    fs::permissions(root_ / "closed", fs::perms::owner_all);
}

TEST_F(DirectoryImportTest, GivesAReadOnlyGregorianDocumentAndLeavesTheTreeAlone) {
    make_dir("a");
    make_file("a/one.txt");
    make_file("two.txt");
    // Taken from the directory above the root, so that a file left beside the imported folder
    // would show as well.
    const auto before = snapshot(dir_.path());

    const auto db = import_db_from_dir(root_);

    EXPECT_TRUE(db->is_read_only());
    EXPECT_FALSE(db->is_saved());
    EXPECT_FALSE(db->get_should_lock());
    EXPECT_EQ(db->get_time_type().name(), "gregoriantime");
    EXPECT_FALSE(db->undo_enabled());
    // The whole import is a single entry in the history, not one for each category and event.
    EXPECT_EQ(db->transactions_status().history.size(), 1U);
    EXPECT_EQ(db->get_all_events().size(), 2U);
    EXPECT_EQ(snapshot(dir_.path()), before);
}

}  // namespace
}  // namespace chronark
