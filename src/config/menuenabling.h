#pragma once

#include "config/menuids.h"

#include <array>

namespace chronark {

class MemoryDB;

// The enabling groups of the menu items: a group names what an item needs.
enum class MenuGroup {
    always,
    document,           // a shown document
    writable_document,  // a shown document that is not read-only
    visible_view,       // a shown document whose panel is visible
};

// The group in which the menus register the item of this fixed id; `always` for an id
// outside every group (the Navigate menu's calendar items among them).
MenuGroup menu_group(int id);

// What the enabling rules look at.
struct MenuState {
    bool document_shown = false;
    bool read_only = false;
    bool view_visible = false;
    int selected_events = 0;
    bool undo_possible = false;
    bool redo_possible = false;
};

// The state with the document's read-only flag and undo and redo tests; no document
// before the first one is shown.
MenuState menu_state(const MemoryDB* shown, bool view_visible, int selected_events);

// The items that the selection rules decide whatever their group; the menu controller
// finds them anywhere in the bar.
inline constexpr std::array<int, 9> SELECTION_RULE_IDS = {
    ID_MOVE_EVENT_UP,
    ID_MOVE_EVENT_DOWN,
    ID_MOVE_EVENTS,
    ID_SET_CATEGORY_ON_SELECTED,
    ID_DUPLICATE_EVENT,
    ID_EDIT_EVENT,
    ID_MEASURE_DISTANCE,
    ID_UNDO,
    ID_REDO,
};

// Whether the item of this id, registered in this group, is enabled in the state. The
// selection rules (Edit Selected Event, Measure Distance, Undo and the others) take
// precedence over the group.
bool menu_item_enabled(int id, MenuGroup group, const MenuState& state);

}  // namespace chronark
