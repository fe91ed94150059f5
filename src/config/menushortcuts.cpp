/*
 * Holds the default shortcuts of the six menus as constant tables and turns their rows into
 * shortcut records. A menu's rows are fetched with menu_shortcut_table, and menu_item_info then
 * translates a row's label, splits its default text and builds the record for the
 * ShortcutController. Items whose ids are not fixed in a table get their settings keys from the
 * two key functions instead. No default text occurs twice across the tables; on a clash the
 * controller would leave the item registered later without a shortcut.
 */
#include "config/menushortcuts.h"

#include "config/menuids.h"
#include "general/translation.h"

#include <array>
#include <string>

namespace chronark {
namespace {

// An empty default means that the item starts without a shortcut. The labels are only marked for
// translation here, since the tables are compile-time constants; tr looks them up when a record is
// made. Exit has order 100, which leaves the numbers from 5 to 99 free before it.
constexpr std::array<MenuShortcutEntry, 5> FILE_ITEMS = {{
    {ID_NEW, tr_noop("New..."), "Ctrl+N", "shortcut_file_new", 1},
    {ID_OPEN, tr_noop("Open..."), "Ctrl+O", "shortcut_file_open", 2},
    {ID_SAVEAS, tr_noop("Save As..."), "", "shortcut_save_as", 3},
    {ID_IMPORT, tr_noop("Import events..."), "", "shortcut_import", 4},
    {ID_EXIT, tr_noop("Exit"), "Ctrl+X", "shortcut_exit", 100},
}};

constexpr std::array<MenuShortcutEntry, 6> EDIT_ITEMS = {{
    {ID_FIND, tr_noop("Find..."), "Ctrl+F", "shortcut_find", 1},
    {ID_FIND_CATEGORIES, tr_noop("Find Categories..."), "", "shortcut_find_categories", 2},
    {ID_FIND_MILESTONES, tr_noop("Find Milestones..."), "Shift+Ctrl+M", "shortcut_find_milestones",
     3},
    {ID_SELECT_ALL, tr_noop("Select All Events"), "", "shortcut_selectall", 4},
    {ID_PREFERENCES, tr_noop("Preferences..."), "", "shortcut_preferences", 5},
    {ID_EDIT_SHORTCUTS, tr_noop("Shortcuts..."), "", "shortcut_shortcuts", 6},
}};

// The order numbers leave gaps between the groups: 1 to 9, 20 and 21, 30 to 33, 40 and 41. They
// need not follow the ids: the slide show comes before Hide Events done here, although its id is
// the higher one. In "Ctrl++" and "Alt++" the last plus is the key, and split_shortcut has a case
// of its own for this.
constexpr std::array<MenuShortcutEntry, 17> VIEW_ITEMS = {{
    {ID_TOOLBAR, tr_noop("Toolbar"), "Ctrl+T", "shortcut_toolbar", 1},
    {ID_SIDEBAR, tr_noop("&Sidebar"), "Ctrl+I", "shortcut_sidebar", 2},
    {ID_LEGEND, tr_noop("&Legend"), "", "shortcut_legend", 3},
    {ID_LABEL_FILTERING, tr_noop("La&bel Filtering"), "", "shortcut_label_filtering", 4},
    // The key is spelt so in every settings file.
    {ID_BALLOONS, tr_noop("&Balloons on hover"), "", "shortcut_ballons", 5},
    {ID_ZOOMIN, tr_noop("Zoom &In"), "Ctrl++", "shortcut_zoomin", 6},
    {ID_ZOOMOUT, tr_noop("Zoom &Out"), "Ctrl+-", "shortcut_zoomout", 7},
    {ID_VERT_ZOOMIN, tr_noop("Vertical Zoom &In"), "Alt++", "shortcut_vertical_zoomin", 8},
    {ID_VERT_ZOOMOUT, tr_noop("Vertical Zoom &Out"), "Alt+-", "shortcut_vertical_zoomout", 9},
    {ID_LEFT_ALIGNMENT, tr_noop("Left"), "", "shortcut_event_text_left_alignment", 20},
    {ID_CENTER_ALIGNMENT, tr_noop("Center"), "", "shortcut_event_text_center_alignment", 21},
    {ID_EVENTBOX_DRAWER_PLAIN, tr_noop("Default Event box drawer"), "",
     "shortcut_eventbox_drawer_plain", 30},
    {ID_EVENTBOX_DRAWER_GRADIENT_VERTICAL, tr_noop("Gradient Event box drawer"), "",
     "shortcut_eventbox_drawer_gradient_vertical", 31},
    {ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL, tr_noop("Other Gradient Event box drawer"), "",
     "shortcut_eventbox_drawer_gradient_horizontal", 32},
    {ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL_ALT,
     tr_noop("Other Gradient Event box drawer with fuzzy edges"), "",
     "shortcut_eventbox_drawer_gradient_horizontal_alt", 33},
    {ID_PRESENTATION, tr_noop("Start slide show..."), "", "shortcut_slideshow", 40},
    {ID_HIDE_DONE, tr_noop("&Hide Events done"), "", "shortcut_hide_done", 41},
}};

constexpr std::array<MenuShortcutEntry, 16> CHRONARK_ITEMS = {{
    {ID_CREATE_EVENT, tr_noop("Create &Event..."), "", "shortcut_create_event", 1},
    {ID_EDIT_EVENT, tr_noop("&Edit Selected Event..."), "", "shortcut_edit_event", 2},
    {ID_DUPLICATE_EVENT, tr_noop("&Duplicate Selected Event..."), "", "shortcut_duplicate_event",
     3},
    {ID_SET_CATEGORY_ON_SELECTED, tr_noop("Set Category on Selected Events..."), "",
     "shortcut_set_category_on_selected", 4},
    {ID_MOVE_EVENT_UP, tr_noop("Move event up"), "Alt+Up", "shortcut_move_event_up", 5},
    {ID_MOVE_EVENT_DOWN, tr_noop("Move event down"), "Alt+Down", "shortcut_move_event_down", 6},
    {ID_MOVE_EVENTS, tr_noop("Move events..."), "", "shortcut_events_move", 7},
    {ID_CREATE_MILESTONE, tr_noop("Create &Milestone..."), "", "shortcut_create_milestone", 8},
    {ID_COMPRESS, tr_noop("&Compress chronark Events"), "", "shortcut_compress", 9},
    {ID_MEASURE_DISTANCE, tr_noop("&Measure Distance between two Events..."), "",
     "shortcut_measure_distance", 10},
    {ID_MEASURE_DURATION, tr_noop("Measure Duration of Events..."), "", "shortcut_measure_duration",
     11},
    {ID_SET_CATEGORY_ON_WITHOUT, tr_noop("Set Category on events &without category..."), "",
     "shortcut_set_category_on_without", 12},
    {ID_EDIT_ERAS, tr_noop("Edit Era's..."), "", "shortcut_edit_eras", 13},
    {ID_SET_READONLY, tr_noop("&Read Only"), "", "shortcut_set_readonly", 14},
    {ID_UNDO, tr_noop("&Undo"), "Ctrl+Z", "shortcut_undo", 15},
    {ID_REDO, tr_noop("&Redo"), "Alt+Z", "shortcut_redo", 16},
}};

// The order starts at 101, so numbers up to 100 stay free for other items of this menu.
constexpr std::array<MenuShortcutEntry, 4> NAVIGATE_ITEMS = {{
    {ID_FIND_FIRST, tr_noop("Find &First Event"), "", "shortcut_find_first_event", 101},
    {ID_FIND_LAST, tr_noop("Find &Last Event"), "", "shortcut_find_last_event", 102},
    {ID_FIT_ALL, tr_noop("Fit &All Events"), "", "shortcut_fit_all_events", 103},
    {ID_RESTORE_TIME_PERIOD, tr_noop("Go to previous time period"), "",
     "shortcut_restore_time_period", 104},
}};

// F1 is the one default without a modifier; split_shortcut returns it as a key with empty
// modifiers.
constexpr std::array<MenuShortcutEntry, 7> HELP_ITEMS = {{
    {ID_HELP, tr_noop("&Contents"), "F1", "shortcut_help_content", 1},
    {ID_TUTORIAL, tr_noop("Getting started &tutorial"), "", "shortcut_tutorial", 2},
    {ID_NUMTUTORIAL, tr_noop("Getting started numeric &tutorial"), "", "shortcut_numeric_tutorial",
     3},
    {ID_FEEDBACK, tr_noop("Give &Feedback..."), "", "shortcut_feedback", 4},
    {ID_CONTACT, tr_noop("Co&ntact"), "", "shortcut_contact", 5},
    {ID_SYSTEM_INFO, tr_noop("System information"), "", "shortcut_system_info", 6},
    {ID_ABOUT, tr_noop("About"), "", "shortcut_about", 7},
}};

}  // namespace

// The span points into the constant tables above, which live as long as the program, so a caller
// may keep it and must not expect a copy. A new menu needs a table and a case here.
std::span<const MenuShortcutEntry> menu_shortcut_table(MenuName menu) {
    switch (menu) {
        case MenuName::file:
            return FILE_ITEMS;
        case MenuName::edit:
            return EDIT_ITEMS;
        case MenuName::view:
            return VIEW_ITEMS;
        case MenuName::chronark:
            return CHRONARK_ITEMS;
        case MenuName::navigate:
            return NAVIGATE_ITEMS;
        case MenuName::help:
            return HELP_ITEMS;
    }
    // Reached only for a value without a case above; the caller then has no rows to loop over.
    return {};
}

// The id is part of the stored key, so 6003 gives "shortcut_file_plugin_6003" and has to stay the
// same from run to run.
std::string export_shortcut_key(int wxid) {
    return "shortcut_file_plugin_" + std::to_string(wxid);
}

std::string navigation_shortcut_key(int wxid) {
    return "shortcut_navigate_" + std::to_string(wxid);
}

// The record comes back with a null menu item and an empty handler. Whoever registers it has to
// set the menu item first if the label is to show the shortcut, because the controller skips the
// label of a record without one.
MenuItemInfo menu_item_info(MenuName menu, const MenuShortcutEntry& entry) {
    auto [modifiers, key] = split_shortcut(entry.default_shortcut);
    // The pair holds the modifiers first, while the constructor takes the key first, hence the
    // swapped order. Both are strings, so the compiler would not notice a mix-up. For
    // "Shift+Ctrl+M" the key is "M" and the modifiers are "Shift+Ctrl".
    return MenuItemInfo(entry.id, nullptr, std::string(entry.config_key),
                        display_name(menu, tr(entry.label)), std::move(key), std::move(modifiers),
                        {}, entry.sort_order);
}

}  // namespace chronark
