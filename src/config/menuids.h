/*
 * Gives the entries of the menu bar compile-time numbers, by which the menu tables, the enabling
 * rules and the shortcut records name them. A number is either one of the toolkit's, written as a
 * literal so that no toolkit header is needed here, or 6000 plus a place. The 53 places from 0 to
 * 52 and the eight standard numbers make up the 61 elements of the array at the end. Its size is
 * written out, so a new id needs an entry and a larger size: one initialiser too many does not
 * compile, one too few leaves a trailing 0.
 */
#pragma once

#include <array>

namespace chronark {

// The ids of the main window's menu items. Eight are the toolkit's standard ids (so that
// the platform shows its stock labels and places them where it expects them); the others
// are fixed numbers counted up from just above the toolkit's last standard id, in the
// order of the menu table. They must never change between runs: the settings keys of
// the Export and navigation shortcuts carry them.
namespace menu_id_numbers {
// These eight literals have to equal the toolkit's own values, since it knows a standard item by
// its number alone.
inline constexpr int standard_new = 5002;
inline constexpr int standard_open = 5000;
inline constexpr int standard_save_as = 5004;
inline constexpr int standard_exit = 5006;
inline constexpr int standard_help = 5009;
inline constexpr int standard_about = 5014;
inline constexpr int standard_preferences = 5022;
inline constexpr int standard_find = 5035;
// One above the toolkit's highest standard id.
inline constexpr int first_own = 6000;
// Usable in constant expressions, so the ids are fixed at compile time: own(0) is 6000 and own(52)
// is 6052. Two items must not share a place, or code that looks an item up by id would take one
// for the other.
constexpr int own(int place) {
    return first_own + place;
}
}  // namespace menu_id_numbers

// The constants stand in menu order, not in numeric order: 5002 here comes before 5000 for Open
// and 6000 for Recent. A range test between two of them therefore says nothing about the items
// listed between them.
inline constexpr int ID_NEW = menu_id_numbers::standard_new;
inline constexpr int ID_OPEN = menu_id_numbers::standard_open;
inline constexpr int ID_RECENT = menu_id_numbers::own(0);
inline constexpr int ID_SAVEAS = menu_id_numbers::standard_save_as;
// Standard ids use up no place, so the count goes on with 1 although Save As stands in between.
inline constexpr int ID_IMPORT = menu_id_numbers::own(1);
inline constexpr int ID_EXPORT = menu_id_numbers::own(2);
// Renumbering reaches the user's settings: export_shortcut_key(6003) gives
// "shortcut_file_plugin_6003", and a shortcut stored under that key is no longer found once its
// item has another number. A new item therefore belongs at an unused place, not in the middle of
// the count.
inline constexpr int ID_EXPORT_IMAGE = menu_id_numbers::own(3);
inline constexpr int ID_EXPORT_LIST = menu_id_numbers::own(4);
inline constexpr int ID_EXPORT_FILE = menu_id_numbers::own(5);
inline constexpr int ID_EXIT = menu_id_numbers::standard_exit;
inline constexpr int ID_FIND = menu_id_numbers::standard_find;
inline constexpr int ID_FIND_CATEGORIES = menu_id_numbers::own(6);
inline constexpr int ID_FIND_MILESTONES = menu_id_numbers::own(7);
inline constexpr int ID_SELECT_ALL = menu_id_numbers::own(8);
inline constexpr int ID_PREFERENCES = menu_id_numbers::standard_preferences;
inline constexpr int ID_EDIT_SHORTCUTS = menu_id_numbers::own(9);
inline constexpr int ID_TOOLBAR = menu_id_numbers::own(10);
inline constexpr int ID_SIDEBAR = menu_id_numbers::own(11);
inline constexpr int ID_LEGEND = menu_id_numbers::own(12);
inline constexpr int ID_LABEL_FILTERING = menu_id_numbers::own(13);
inline constexpr int ID_BALLOONS = menu_id_numbers::own(14);
inline constexpr int ID_ZOOMIN = menu_id_numbers::own(15);
inline constexpr int ID_ZOOMOUT = menu_id_numbers::own(16);
inline constexpr int ID_VERT_ZOOMIN = menu_id_numbers::own(17);
inline constexpr int ID_VERT_ZOOMOUT = menu_id_numbers::own(18);
inline constexpr int ID_HIDE_DONE = menu_id_numbers::own(19);
inline constexpr int ID_PRESENTATION = menu_id_numbers::own(20);
inline constexpr int ID_LEFT_ALIGNMENT = menu_id_numbers::own(21);
inline constexpr int ID_CENTER_ALIGNMENT = menu_id_numbers::own(22);
inline constexpr int ID_EVENTBOX_DRAWER_PLAIN = menu_id_numbers::own(23);
inline constexpr int ID_EVENTBOX_DRAWER_GRADIENT_VERTICAL = menu_id_numbers::own(24);
inline constexpr int ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL = menu_id_numbers::own(25);
inline constexpr int ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL_ALT = menu_id_numbers::own(26);
inline constexpr int ID_CREATE_EVENT = menu_id_numbers::own(27);
// The six ids from here to ID_MOVE_EVENTS, with ID_MEASURE_DISTANCE, ID_UNDO and ID_REDO, are the
// nine of SELECTION_RULE_IDS, so a change to this set has to be made there too.
inline constexpr int ID_EDIT_EVENT = menu_id_numbers::own(28);
inline constexpr int ID_DUPLICATE_EVENT = menu_id_numbers::own(29);
inline constexpr int ID_SET_CATEGORY_ON_SELECTED = menu_id_numbers::own(30);
inline constexpr int ID_MOVE_EVENT_UP = menu_id_numbers::own(31);
inline constexpr int ID_MOVE_EVENT_DOWN = menu_id_numbers::own(32);
inline constexpr int ID_MOVE_EVENTS = menu_id_numbers::own(33);
inline constexpr int ID_CREATE_MILESTONE = menu_id_numbers::own(34);
inline constexpr int ID_COMPRESS = menu_id_numbers::own(35);
inline constexpr int ID_MEASURE_DISTANCE = menu_id_numbers::own(36);
inline constexpr int ID_MEASURE_DURATION = menu_id_numbers::own(37);
inline constexpr int ID_SET_CATEGORY_ON_WITHOUT = menu_id_numbers::own(38);
inline constexpr int ID_EDIT_ERAS = menu_id_numbers::own(39);
inline constexpr int ID_SET_READONLY = menu_id_numbers::own(40);
inline constexpr int ID_UNDO = menu_id_numbers::own(41);
inline constexpr int ID_REDO = menu_id_numbers::own(42);
// The four items from here to ID_RESTORE_TIME_PERIOD have settings keys written in words in the
// Navigate table, so their numbers do not enter the settings.
inline constexpr int ID_FIND_FIRST = menu_id_numbers::own(43);
inline constexpr int ID_FIND_LAST = menu_id_numbers::own(44);
inline constexpr int ID_FIT_ALL = menu_id_numbers::own(45);
inline constexpr int ID_RESTORE_TIME_PERIOD = menu_id_numbers::own(46);
// The navigation items of a calendar count up from here; 100 above its place leaves room
// for them above every other id of the bar.
inline constexpr int ID_NAVIGATE = menu_id_numbers::own(47) + 100;
inline constexpr int ID_HELP = menu_id_numbers::standard_help;
// The count resumes at place 48, so this id is 6048 and lies below ID_NAVIGATE, which is 6000 + 47
// + 100 = 6147. Places 53 to 146 are free; an item at 147 or above would run into the numbers of
// the calendar's items.
inline constexpr int ID_TUTORIAL = menu_id_numbers::own(48);
inline constexpr int ID_NUMTUTORIAL = menu_id_numbers::own(49);
inline constexpr int ID_FEEDBACK = menu_id_numbers::own(50);
inline constexpr int ID_CONTACT = menu_id_numbers::own(51);
inline constexpr int ID_SYSTEM_INFO = menu_id_numbers::own(52);
inline constexpr int ID_ABOUT = menu_id_numbers::standard_about;

// Every id above, in table order.
inline constexpr std::array<int, 61> MENU_IDS = {
    ID_NEW,
    ID_OPEN,
    ID_RECENT,
    ID_SAVEAS,
    ID_IMPORT,
    ID_EXPORT,
    ID_EXPORT_IMAGE,
    ID_EXPORT_LIST,
    ID_EXPORT_FILE,
    ID_EXIT,
    ID_FIND,
    ID_FIND_CATEGORIES,
    ID_FIND_MILESTONES,
    ID_SELECT_ALL,
    ID_PREFERENCES,
    ID_EDIT_SHORTCUTS,
    ID_TOOLBAR,
    ID_SIDEBAR,
    ID_LEGEND,
    ID_LABEL_FILTERING,
    ID_BALLOONS,
    ID_ZOOMIN,
    ID_ZOOMOUT,
    ID_VERT_ZOOMIN,
    ID_VERT_ZOOMOUT,
    ID_HIDE_DONE,
    ID_PRESENTATION,
    ID_LEFT_ALIGNMENT,
    ID_CENTER_ALIGNMENT,
    ID_EVENTBOX_DRAWER_PLAIN,
    ID_EVENTBOX_DRAWER_GRADIENT_VERTICAL,
    ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL,
    ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL_ALT,
    ID_CREATE_EVENT,
    ID_EDIT_EVENT,
    ID_DUPLICATE_EVENT,
    ID_SET_CATEGORY_ON_SELECTED,
    ID_MOVE_EVENT_UP,
    ID_MOVE_EVENT_DOWN,
    ID_MOVE_EVENTS,
    ID_CREATE_MILESTONE,
    ID_COMPRESS,
    ID_MEASURE_DISTANCE,
    ID_MEASURE_DURATION,
    ID_SET_CATEGORY_ON_WITHOUT,
    ID_EDIT_ERAS,
    ID_SET_READONLY,
    ID_UNDO,
    ID_REDO,
    ID_FIND_FIRST,
    ID_FIND_LAST,
    ID_FIT_ALL,
    ID_RESTORE_TIME_PERIOD,
    ID_NAVIGATE,
    ID_HELP,
    ID_TUTORIAL,
    ID_NUMTUTORIAL,
    ID_FEEDBACK,
    ID_CONTACT,
    ID_SYSTEM_INFO,
    ID_ABOUT,
};

}  // namespace chronark
