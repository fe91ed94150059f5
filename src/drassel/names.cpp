/*
 * Translates the names written in a layout text into wxWidgets flags, event types and window ids.
 * Each kind has its own table, built at the first call and kept for the rest of the run, and the
 * three lookups share look_up. Names must match exactly, case included, and an unknown one gives
 * an empty optional, so the caller decides how to report it.
 */
#include "drassel/names.h"

#include <wx/bookctrl.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <map>
#include <string>

namespace chronark::drassel {
namespace {

// Copies the value out of the table. The keys are views of string literals, which live as long as
// the program, so a static table may hold them.
template <class T>
std::optional<T> look_up(const std::map<std::string_view, T>& table, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace

// ALIGN_LEFT and ALIGN_TOP have the value 0 in wxWidgets, so a caller must test the optional
// itself, not the number, to tell a known name from an unknown one.
std::optional<long> find_constant(std::string_view name) {
    static const std::map<std::string_view, long> constants = {
        {"ALL", wxALL},
        {"LEFT", wxLEFT},
        {"RIGHT", wxRIGHT},
        {"TOP", wxTOP},
        {"BOTTOM", wxBOTTOM},
        {"EXPAND", wxEXPAND},
        {"ALIGN_CENTER_VERTICAL", wxALIGN_CENTER_VERTICAL},
        {"ALIGN_CENTER_HORIZONTAL", wxALIGN_CENTER_HORIZONTAL},
        {"ALIGN_CENTER", wxALIGN_CENTER},
        {"ALIGN_LEFT", wxALIGN_LEFT},
        {"ALIGN_RIGHT", wxALIGN_RIGHT},
        {"ALIGN_TOP", wxALIGN_TOP},
        {"ALIGN_BOTTOM", wxALIGN_BOTTOM},
        {"LB_SINGLE", wxLB_SINGLE},
        {"LB_MULTIPLE", wxLB_MULTIPLE},
        {"LB_EXTENDED", wxLB_EXTENDED},
        {"TE_MULTILINE", wxTE_MULTILINE},
        {"TE_READONLY", wxTE_READONLY},
        {"TE_PROCESS_ENTER", wxTE_PROCESS_ENTER},
        {"CB_READONLY", wxCB_READONLY},
        {"ST_NO_AUTORESIZE", wxST_NO_AUTORESIZE},
        {"BK_DEFAULT", wxBK_DEFAULT},
        {"RA_SPECIFY_COLS", wxRA_SPECIFY_COLS},
        {"RA_SPECIFY_ROWS", wxRA_SPECIFY_ROWS},
        {"SP_ARROW_KEYS", wxSP_ARROW_KEYS},
    };
    return look_up(constants, name);
}

std::optional<wxEventType> find_event(std::string_view name) {
    // The toolkit sets its event types at start-up, so they are not compile-time constants. A
    // table local to the function reads them at the first call.
    static const std::map<std::string_view, wxEventType> events = {
        {"EVT_BUTTON", wxEVT_BUTTON},
        {"EVT_CHECKBOX", wxEVT_CHECKBOX},
        {"EVT_RADIOBUTTON", wxEVT_RADIOBUTTON},
        {"EVT_RADIOBOX", wxEVT_RADIOBOX},
        {"EVT_TEXT", wxEVT_TEXT},
        {"EVT_TEXT_ENTER", wxEVT_TEXT_ENTER},
        {"EVT_CHOICE", wxEVT_CHOICE},
        {"EVT_COMBOBOX", wxEVT_COMBOBOX},
        {"EVT_LISTBOX", wxEVT_LISTBOX},
        {"EVT_LISTBOX_DCLICK", wxEVT_LISTBOX_DCLICK},
        {"EVT_SPINCTRL", wxEVT_SPINCTRL},
    };
    return look_up(events, name);
}

std::optional<int> find_id(std::string_view name) {
    static const std::map<std::string_view, int> ids = {
        {"ID_OK", wxID_OK},         {"ID_CANCEL", wxID_CANCEL}, {"ID_APPLY", wxID_APPLY},
        {"ID_CLOSE", wxID_CLOSE},   {"ID_ADD", wxID_ADD},       {"ID_EDIT", wxID_EDIT},
        {"ID_REMOVE", wxID_REMOVE}, {"ID_YES", wxID_YES},       {"ID_NO", wxID_NO},
    };
    return look_up(ids, name);
}

}  // namespace chronark::drassel
