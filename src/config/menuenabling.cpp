/*
 * Decides whether a menu item can be used at the moment. `menu_group` gives the broad need of an
 * item, `menu_state` takes a snapshot of the document, view and selection, and `menu_item_enabled`
 * combines the two, with rules for single items going before the group's rule. Nothing is kept
 * between calls, so a changed selection or document needs a new snapshot.
 */
#include "config/menuenabling.h"

#include "canvas/data/memorydb/db.h"

#include <algorithm>
#include <array>

namespace chronark {
namespace {

// Items that need a shown document but work on a read-only one too.
constexpr std::array DOCUMENT_GROUP = {
    ID_SAVEAS,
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
    ID_RESTORE_TIME_PERIOD,
};

// Items that need a document that can be changed. Some also have a rule of their own in
// `menu_item_enabled`, which then decides alone.
constexpr std::array WRITABLE_GROUP = {
    ID_CREATE_EVENT,
    ID_EDIT_EVENT,
    ID_CREATE_MILESTONE,
    ID_DUPLICATE_EVENT,
    ID_SET_CATEGORY_ON_SELECTED,
    ID_MOVE_EVENT_UP,
    ID_MOVE_EVENT_DOWN,
    ID_MOVE_EVENTS,
    ID_MEASURE_DISTANCE,
    ID_SET_CATEGORY_ON_WITHOUT,
    ID_SET_READONLY,
    ID_EDIT_ERAS,
    ID_COMPRESS,
    ID_UNDO,
    ID_REDO,
};

template <std::size_t N>
bool holds(const std::array<int, N>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

MenuGroup menu_group(int id) {
    if (holds(DOCUMENT_GROUP, id)) {
        return MenuGroup::document;
    }
    if (holds(WRITABLE_GROUP, id)) {
        return MenuGroup::writable_document;
    }
    if (id == ID_SIDEBAR) {
        return MenuGroup::visible_view;
    }
    // An id in neither list lands here and stays enabled without a document, so a new item that
    // needs one must be added to a list.
    return MenuGroup::always;
}

MenuState menu_state(const MemoryDB* shown, bool view_visible, int selected_events) {
    // Null means that no document is shown. The document's fields then keep their defaults, and
    // the pointer is not used.
    if (shown == nullptr) {
        return {.view_visible = view_visible, .selected_events = selected_events};
    }
    return {.document_shown = true,
            .read_only = shown->is_read_only(),
            .view_visible = view_visible,
            .selected_events = selected_events,
            .undo_possible = shown->undo_enabled(),
            .redo_possible = shown->redo_enabled()};
}

bool menu_item_enabled(int id, MenuGroup group, const MenuState& state) {
    const bool document = state.document_shown;
    // Includes the shown document, so the rules below need not test for it again. With a read-only
    // document and one selected event, ID_EDIT_EVENT is off while ID_FIND stays on.
    const bool writable = document && !state.read_only;
    const int selected = state.selected_events;
    switch (id) {
        case ID_MOVE_EVENT_UP:
        case ID_MOVE_EVENT_DOWN:
        case ID_DUPLICATE_EVENT:
        case ID_EDIT_EVENT:
            return writable && selected == 1;
        case ID_MOVE_EVENTS:
        case ID_SET_CATEGORY_ON_SELECTED:
            return writable && selected >= 1;
        // A distance needs exactly two events, so a third selected one disables the item.
        case ID_MEASURE_DISTANCE:
            return writable && selected == 2;
        // The document's own tests already refuse a read-only document; the rule does not
        // rest on that alone.
        case ID_UNDO:
            return writable && state.undo_possible;
        case ID_REDO:
            return writable && state.redo_possible;
        default:
            break;
    }
    switch (group) {
        case MenuGroup::always:
            return true;
        case MenuGroup::document:
            return document;
        case MenuGroup::writable_document:
            return writable;
        case MenuGroup::visible_view:
            return document && state.view_visible;
    }
    // Each group above returns, so this is reached just for a value outside the enumeration.
    return true;
}

}  // namespace chronark
