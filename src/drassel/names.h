#pragma once

#include <wx/event.h>

#include <optional>
#include <string_view>

namespace chronark::drassel {

// The toolkit names a layout text may use, looked up by name.

// Sizer sides and alignment flags ("ALL", "LEFT", "ALIGN_CENTER_VERTICAL", ...) and window
// styles ("TE_MULTILINE", "LB_SINGLE", ...).
std::optional<long> find_constant(std::string_view name);
// Toolkit events by binder name ("EVT_BUTTON", "EVT_CHECKBOX", ...).
std::optional<wxEventType> find_event(std::string_view name);
// Standard window ids ("ID_OK", "ID_APPLY", ...).
std::optional<int> find_id(std::string_view name);

}  // namespace chronark::drassel
