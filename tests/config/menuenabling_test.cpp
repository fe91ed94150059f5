/*
 * Checks which menu items are enabled for a given combination of shown document, write access,
 * view, selection and undo history. The table test runs the real rule over MENU_IDS and compares
 * the result with a set put together from the named groups below, so an item too many fails as
 * surely as one too few. Two further tests derive the state from a live MemoryDB and fix the
 * numeric ids that settings keys depend on.
 */
#include "config/menuenabling.h"

#include "canvas/data/category.h"
#include "canvas/data/memorydb/db.h"
#include "config/menuids.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace chronark {
namespace {

using IdSet = std::set<int>;

// Set union for the expected values below. The left operand is taken by value, so the shared
// constants stay unchanged however long a chain of sums gets.
IdSet operator+(IdSet a, const IdSet& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Enabled in every state, also before any document: New, Open, Exit, Preferences,
// Shortcuts, Help, the submenu entries and the plain view switches.
const IdSet ALWAYS = {ID_NEW,
                      ID_OPEN,
                      ID_RECENT,
                      ID_EXPORT,
                      ID_EXIT,
                      ID_PREFERENCES,
                      ID_EDIT_SHORTCUTS,
                      ID_TOOLBAR,
                      ID_LABEL_FILTERING,
                      ID_LEFT_ALIGNMENT,
                      ID_CENTER_ALIGNMENT,
                      ID_HIDE_DONE,
                      ID_NAVIGATE,
                      ID_HELP,
                      ID_TUTORIAL,
                      ID_NUMTUTORIAL,
                      ID_FEEDBACK,
                      ID_CONTACT,
                      ID_SYSTEM_INFO,
                      ID_ABOUT};
// Added as soon as a document is shown. The read-only row and the hidden-view row both expect this
// set, so neither write access nor the view may matter to an item listed here.
const IdSet DOCUMENT = {ID_SAVEAS,
                        ID_IMPORT,
                        ID_EXPORT_IMAGE,
                        ID_EXPORT_LIST,
                        ID_EXPORT_FILE,
                        ID_FIND,
                        ID_FIND_CATEGORIES,
                        ID_FIND_MILESTONES,
                        ID_SELECT_ALL,
                        ID_LEGEND,
                        ID_BALLOONS,
                        ID_ZOOMIN,
                        ID_ZOOMOUT,
                        ID_VERT_ZOOMIN,
                        ID_VERT_ZOOMOUT,
                        ID_PRESENTATION,
                        ID_EVENTBOX_DRAWER_PLAIN,
                        ID_EVENTBOX_DRAWER_GRADIENT_VERTICAL,
                        ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL,
                        ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL_ALT,
                        ID_MEASURE_DURATION,
                        ID_FIND_FIRST,
                        ID_FIND_LAST,
                        ID_FIT_ALL,
                        ID_RESTORE_TIME_PERIOD};
// Needs a shown document that is not read-only, but neither a visible view nor a selection: the
// row with the view hidden expects it too.
const IdSet WRITABLE = {ID_CREATE_EVENT, ID_CREATE_MILESTONE,
                        ID_COMPRESS,     ID_SET_CATEGORY_ON_WITHOUT,
                        ID_EDIT_ERAS,    ID_SET_READONLY};
// For exactly one selected event; the rows with two and three leave these out.
const IdSet ONE_SELECTED = {ID_EDIT_EVENT, ID_DUPLICATE_EVENT, ID_MOVE_EVENT_UP,
                            ID_MOVE_EVENT_DOWN};
// For one or more selected events, as the rows with one, two and three show.
const IdSet SOME_SELECTED = {ID_MOVE_EVENTS, ID_SET_CATEGORY_ON_SELECTED};

struct EnablingCase {
    std::string name;
    MenuState state;
    IdSet enabled;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const EnablingCase& c, std::ostream* out) {
    *out << c.name;
}

// Walks the whole id table and asks the rule about each id with the group the table gives it. An
// id added to MENU_IDS therefore has to be added to a set above as well, if some tested state
// enables it.
IdSet enabled_items(const MenuState& state) {
    IdSet enabled;
    for (const int id : MENU_IDS) {
        if (menu_item_enabled(id, menu_group(id), state)) {
            enabled.insert(id);
        }
    }
    return enabled;
}

class MenuEnablingTable : public ::testing::TestWithParam<EnablingCase> {};

TEST_P(MenuEnablingTable, EnablesExactlyTheItemsTheStateAllows) {
    EXPECT_EQ(enabled_items(GetParam().state), GetParam().enabled);
}

// Base for the selection rows; with() changes a copy of it.
const MenuState WRITABLE_SHOWN{.document_shown = true, .view_visible = true};

MenuState with(MenuState state, int selected, bool undo = false, bool redo = false) {
    state.selected_events = selected;
    state.undo_possible = undo;
    state.redo_possible = redo;
    return state;
}

// Rows differ in few fields so that a failure points at one rule. Undo and redo are possible in
// the read-only row yet not expected there, which shows that write access comes first. ID_SIDEBAR
// appears only where the view is visible, and ID_MEASURE_DISTANCE with two selected events but not
// with one or three.
INSTANTIATE_TEST_SUITE_P(
    StatesAndSelections, MenuEnablingTable,
    ::testing::Values(
        EnablingCase{"before_any_document", {}, ALWAYS},
        EnablingCase{"no_document_ignores_view_and_selection",
                     {.view_visible = true, .selected_events = 2, .undo_possible = true},
                     ALWAYS},
        EnablingCase{"read_only_with_one_selected",
                     {.document_shown = true,
                      .read_only = true,
                      .view_visible = true,
                      .selected_events = 1,
                      .undo_possible = true,
                      .redo_possible = true},
                     ALWAYS + DOCUMENT + IdSet{ID_SIDEBAR}},
        EnablingCase{
            "writable_view_hidden", {.document_shown = true}, ALWAYS + DOCUMENT + WRITABLE},
        EnablingCase{
            "writable_one_selected", with(WRITABLE_SHOWN, 1),
            ALWAYS + DOCUMENT + WRITABLE + IdSet{ID_SIDEBAR} + ONE_SELECTED + SOME_SELECTED},
        EnablingCase{"writable_two_selected", with(WRITABLE_SHOWN, 2),
                     ALWAYS + DOCUMENT + WRITABLE + IdSet{ID_SIDEBAR} + SOME_SELECTED +
                         IdSet{ID_MEASURE_DISTANCE}},
        EnablingCase{"writable_three_selected_undo_and_redo", with(WRITABLE_SHOWN, 3, true, true),
                     ALWAYS + DOCUMENT + WRITABLE + IdSet{ID_SIDEBAR} + SOME_SELECTED +
                         IdSet{ID_UNDO, ID_REDO}}),
    [](const auto& row) { return row.param.name; });

TEST(MenuState, UndoFollowsTheShownDocumentUntilItIsReadOnly) {
    // A null document yields a state without a shown document, even with a visible view and one
    // selected event.
    EXPECT_FALSE(menu_state(nullptr, true, 1).document_shown);

    MemoryDB db;
    // The state is computed anew on each call. A MenuState taken once before the edits would go on
    // reporting the undo history of that moment.
    auto is_undo_enabled = [&] {
        return menu_item_enabled(ID_UNDO, MenuGroup::writable_document, menu_state(&db, true, 0));
    };
    EXPECT_FALSE(is_undo_enabled());
    auto category = db.new_category();
    // Saving the category is the edit that gives the document something to undo.
    category->set_name("work");
    db.save_category(category);
    EXPECT_TRUE(is_undo_enabled());
    db.set_readonly();
    EXPECT_FALSE(is_undo_enabled());
    // The document is still shown after becoming read-only, so items that only need a document
    // stay enabled while undo goes away.
    EXPECT_TRUE(menu_item_enabled(ID_FIND, MenuGroup::document, menu_state(&db, true, 0)));
}

TEST(MenuIds, AreFixedNumbersInTableOrder) {
    // Settings keys carry these numbers ("shortcut_file_plugin_6004"): they never change.
    EXPECT_EQ(ID_NEW, 5002);
    EXPECT_EQ(ID_OPEN, 5000);
    EXPECT_EQ(ID_SAVEAS, 5004);
    EXPECT_EQ(ID_EXIT, 5006);
    EXPECT_EQ(ID_HELP, 5009);
    EXPECT_EQ(ID_ABOUT, 5014);
    EXPECT_EQ(ID_PREFERENCES, 5022);
    EXPECT_EQ(ID_FIND, 5035);
    EXPECT_EQ(ID_RECENT, 6000);
    EXPECT_EQ(ID_EXPORT_IMAGE, 6003);
    EXPECT_EQ(ID_EXPORT_LIST, 6004);
    EXPECT_EQ(ID_EXPORT_FILE, 6005);
    EXPECT_EQ(ID_EVENTBOX_DRAWER_PLAIN, 6023);
    EXPECT_EQ(ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL_ALT, 6026);
    EXPECT_EQ(ID_REDO, 6042);
    EXPECT_EQ(ID_RESTORE_TIME_PERIOD, 6046);
    EXPECT_EQ(ID_NAVIGATE, 6147);
    EXPECT_EQ(ID_SYSTEM_INFO, 6052);

    // The own ids rise in table order; the navigation ids above ID_NAVIGATE (a numeric
    // calendar's start 100 higher) meet no other id.
    int previous = 0;
    for (const int id : MENU_IDS) {
        // Uniqueness has its own check because the rising order below says nothing about the ids
        // under 6000.
        EXPECT_EQ(std::count(MENU_IDS.begin(), MENU_IDS.end(), id), 1) << id;
        // Ids under 6000 do not follow the rising order. ID_NAVIGATE is skipped because it is the
        // upper bound itself: 6147 is not less than 6147, and as previous it would make any own id
        // after it fail.
        if (id >= 6000 && id != ID_NAVIGATE) {
            EXPECT_GT(id, previous);
            EXPECT_LT(id, ID_NAVIGATE);
            previous = id;
        }
    }
}

}  // namespace
}  // namespace chronark
