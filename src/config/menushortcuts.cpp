#include "config/menushortcuts.h"

#include "config/menuids.h"
#include "general/translation.h"

#include <array>
#include <string>

namespace chronark {
namespace {

constexpr std::array<MenuShortcutEntry, 5> FILE_ITEMS = {{
    {ID_NEW, "New...", "Ctrl+N", "shortcut_file_new", 1},
    {ID_OPEN, "Open...", "Ctrl+O", "shortcut_file_open", 2},
    {ID_SAVEAS, "Save As...", "", "shortcut_save_as", 3},
    {ID_IMPORT, "Import events...", "", "shortcut_import", 4},
    {ID_EXIT, "Exit", "Ctrl+X", "shortcut_exit", 100},
}};

constexpr std::array<MenuShortcutEntry, 6> EDIT_ITEMS = {{
    {ID_FIND, "Find...", "Ctrl+F", "shortcut_find", 1},
    {ID_FIND_CATEGORIES, "Find Categories...", "", "shortcut_find_categories", 2},
    {ID_FIND_MILESTONES, "Find Milestones...", "Shift+Ctrl+M", "shortcut_find_milestones", 3},
    {ID_SELECT_ALL, "Select All Events", "", "shortcut_selectall", 4},
    {ID_PREFERENCES, "Preferences...", "", "shortcut_preferences", 5},
    {ID_EDIT_SHORTCUTS, "Shortcuts...", "", "shortcut_shortcuts", 6},
}};

constexpr std::array<MenuShortcutEntry, 17> VIEW_ITEMS = {{
    {ID_TOOLBAR, "Toolbar", "Ctrl+T", "shortcut_toolbar", 1},
    {ID_SIDEBAR, "&Sidebar", "Ctrl+I", "shortcut_sidebar", 2},
    {ID_LEGEND, "&Legend", "", "shortcut_legend", 3},
    {ID_LABEL_FILTERING, "La&bel Filtering", "", "shortcut_label_filtering", 4},
    // The key is spelt so in every settings file.
    {ID_BALLOONS, "&Balloons on hover", "", "shortcut_ballons", 5},
    {ID_ZOOMIN, "Zoom &In", "Ctrl++", "shortcut_zoomin", 6},
    {ID_ZOOMOUT, "Zoom &Out", "Ctrl+-", "shortcut_zoomout", 7},
    {ID_VERT_ZOOMIN, "Vertical Zoom &In", "Alt++", "shortcut_vertical_zoomin", 8},
    {ID_VERT_ZOOMOUT, "Vertical Zoom &Out", "Alt+-", "shortcut_vertical_zoomout", 9},
    {ID_LEFT_ALIGNMENT, "Left", "", "shortcut_event_text_left_alignment", 20},
    {ID_CENTER_ALIGNMENT, "Center", "", "shortcut_event_text_center_alignment", 21},
    {ID_EVENTBOX_DRAWER_PLAIN, "Default Event box drawer", "", "shortcut_eventbox_drawer_plain",
     30},
    {ID_EVENTBOX_DRAWER_GRADIENT_VERTICAL, "Gradient Event box drawer", "",
     "shortcut_eventbox_drawer_gradient_vertical", 31},
    {ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL, "Other Gradient Event box drawer", "",
     "shortcut_eventbox_drawer_gradient_horizontal", 32},
    {ID_EVENTBOX_DRAWER_GRADIENT_HORIZONTAL_ALT, "Other Gradient Event box drawer with fuzzy edges",
     "", "shortcut_eventbox_drawer_gradient_horizontal_alt", 33},
    {ID_PRESENTATION, "Start slide show...", "", "shortcut_slideshow", 40},
    {ID_HIDE_DONE, "&Hide Events done", "", "shortcut_hide_done", 41},
}};

constexpr std::array<MenuShortcutEntry, 16> CHRONARK_ITEMS = {{
    {ID_CREATE_EVENT, "Create &Event...", "", "shortcut_create_event", 1},
    {ID_EDIT_EVENT, "&Edit Selected Event...", "", "shortcut_edit_event", 2},
    {ID_DUPLICATE_EVENT, "&Duplicate Selected Event...", "", "shortcut_duplicate_event", 3},
    {ID_SET_CATEGORY_ON_SELECTED, "Set Category on Selected Events...", "",
     "shortcut_set_category_on_selected", 4},
    {ID_MOVE_EVENT_UP, "Move event up", "Alt+Up", "shortcut_move_event_up", 5},
    {ID_MOVE_EVENT_DOWN, "Move event down", "Alt+Down", "shortcut_move_event_down", 6},
    {ID_MOVE_EVENTS, "Move events...", "", "shortcut_events_move", 7},
    {ID_CREATE_MILESTONE, "Create &Milestone...", "", "shortcut_create_milestone", 8},
    {ID_COMPRESS, "&Compress chronark Events", "", "shortcut_compress", 9},
    {ID_MEASURE_DISTANCE, "&Measure Distance between two Events...", "",
     "shortcut_measure_distance", 10},
    {ID_MEASURE_DURATION, "Measure Duration of Events...", "", "shortcut_measure_duration", 11},
    {ID_SET_CATEGORY_ON_WITHOUT, "Set Category on events &without category...", "",
     "shortcut_set_category_on_without", 12},
    {ID_EDIT_ERAS, "Edit Era's...", "", "shortcut_edit_eras", 13},
    {ID_SET_READONLY, "&Read Only", "", "shortcut_set_readonly", 14},
    {ID_UNDO, "&Undo", "Ctrl+Z", "shortcut_undo", 15},
    {ID_REDO, "&Redo", "Alt+Z", "shortcut_redo", 16},
}};

constexpr std::array<MenuShortcutEntry, 4> NAVIGATE_ITEMS = {{
    {ID_FIND_FIRST, "Find &First Event", "", "shortcut_find_first_event", 101},
    {ID_FIND_LAST, "Find &Last Event", "", "shortcut_find_last_event", 102},
    {ID_FIT_ALL, "Fit &All Events", "", "shortcut_fit_all_events", 103},
    {ID_RESTORE_TIME_PERIOD, "Go to previous time period", "", "shortcut_restore_time_period", 104},
}};

constexpr std::array<MenuShortcutEntry, 7> HELP_ITEMS = {{
    {ID_HELP, "&Contents", "F1", "shortcut_help_content", 1},
    {ID_TUTORIAL, "Getting started &tutorial", "", "shortcut_tutorial", 2},
    {ID_NUMTUTORIAL, "Getting started numeric &tutorial", "", "shortcut_numeric_tutorial", 3},
    {ID_FEEDBACK, "Give &Feedback...", "", "shortcut_feedback", 4},
    {ID_CONTACT, "Co&ntact", "", "shortcut_contact", 5},
    {ID_SYSTEM_INFO, "System information", "", "shortcut_system_info", 6},
    {ID_ABOUT, "About", "", "shortcut_about", 7},
}};

}  // namespace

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
    return {};
}

std::string export_shortcut_key(int wxid) {
    return "shortcut_file_plugin_" + std::to_string(wxid);
}

std::string navigation_shortcut_key(int wxid) {
    return "shortcut_navigate_" + std::to_string(wxid);
}

MenuItemInfo menu_item_info(MenuName menu, const MenuShortcutEntry& entry) {
    auto [modifiers, key] = split_shortcut(entry.default_shortcut);
    return MenuItemInfo(entry.id, nullptr, std::string(entry.config_key),
                        display_name(menu, tr(entry.label)), std::move(key), std::move(modifiers),
                        {}, entry.sort_order);
}

}  // namespace chronark
