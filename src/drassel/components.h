#pragma once

#include "drassel/values.h"

#include <wx/event.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace chronark::drassel {

// What a layout element makes: a window or a sizer.
using Created = std::variant<wxWindow*, wxSizer*>;

// Makes the component of one tag with its parent window and attributes; takes from the
// attributes what it understands (see Attributes).
using ComponentFactory = std::function<Created(wxWindow* parent, Attributes& attributes)>;
using ComponentSet = std::map<std::string, ComponentFactory, std::less<>>;

// The toolkit's own window kinds by tag: StaticText, CheckBox, Button, BitmapButton,
// StaticBitmap, ListBox, Choice, ComboBox, RadioButton, RadioBox, SpinCtrl, TextCtrl,
// StaticBox, Notebook and Panel.
const ComponentSet& toolkit_components();

// The ordered component sets searched for a tag; the first that offers it wins. It starts
// with the toolkit's set; start-up puts the program's controls first.
std::vector<const ComponentSet*>& component_modules();
const ComponentFactory* find_component(std::string_view tag);

// A component that publishes events of its own, bound on the component by their binder
// names (event_EVT_FILE_PATH_CHANGED and the like).
class PublishesEvents {
  public:
    virtual ~PublishesEvents() = default;
    // The event type of the binder name, or nothing when the component has none of it.
    virtual std::optional<wxEventType> published_event(std::string_view binder) const = 0;
};

// A component that makes further elements the view names, such as the buttons of a
// button row (btn_ok, btn_cancel).
class ProvidesElements {
  public:
    virtual ~ProvidesElements() = default;
    virtual std::vector<std::pair<std::string, Created>> provided_elements() const = 0;
};

}  // namespace chronark::drassel
