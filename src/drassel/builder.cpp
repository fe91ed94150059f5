/*
 * Turns a layout text into live windows and sizers. The text is parsed into a tree, which
 * Builder::process walks depth first: it skips elements switched off by use, makes the component,
 * then binds its events and enters its names. Containers are filled by calling process for their
 * children, so children are bound and named before the element holding them. Faults throw
 * LayoutError through fail, so sizers in transit are held by a guard or a unique_ptr. The
 * controller must have declared its operations beforehand and must outlive the bindings, which
 * keep pointers into it.
 */
#include "drassel/builder.h"

#include "drassel/layouttree.h"
#include "drassel/names.h"
#include "utils/text.h"
#include "wxgui/utils/failures.h"

#include <wx/bookctrl.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include <memory>

namespace chronark::drassel {
namespace {

// Attributes that steer the building and never reach a component.
bool is_placement_attribute(std::string_view name) {
    // Width, height and style still reach the component, but through set_size and set_style
    // instead of as named attributes. The attribute name is not in this list, so a factory has to
    // take it like a label.
    for (std::string_view steering : {"use", "notebookLabel", "width", "height", "style", "border",
                                      "borderType", "proportion", "align"}) {
        if (name == steering) {
            return true;
        }
    }
    return name.starts_with("event_");
}

// Owns a sizer made for the layout until it is placed, so that a failure in between
// frees it. Windows need no such care: their parent owns them.
class SizerGuard {
  public:
    // A window leaves sizer_ null, which makes the destructor's delete do nothing.
    explicit SizerGuard(const Created& created) {
        if (auto* const* sizer = std::get_if<wxSizer*>(&created)) {
            sizer_ = *sizer;
        }
    }
    // Deleting a sizer also deletes the sizers nested in it, but not the windows it arranges.
    ~SizerGuard() { delete sizer_; }
    SizerGuard(const SizerGuard&) = delete;
    SizerGuard& operator=(const SizerGuard&) = delete;
    void release() { sizer_ = nullptr; }

  private:
    wxSizer* sizer_ = nullptr;
};

// Serves a single build. It keeps views and references to its arguments without copying them, so
// they must outlive it.
class Builder {
  public:
    Builder(std::string_view layout, wxWindow* view, const Variables& variables,
            const ControllerBase& controller, NamedElements& named)
        : layout_(layout),
          view_(view),
          variables_(variables),
          controller_(controller),
          named_(named) {}

    // Makes one element with its whole subtree and returns nothing if use removed it. A returned
    // sizer belongs to the caller, who must place or delete it.
    std::optional<Created> process(const LayoutElement& element, wxWindow* parent) {
        // Checked before anything is made, so a removed element leaves no children, bindings or
        // names behind.
        if (is_used_out(element)) {
            return std::nullopt;
        }
        const Created created = create(element, parent);
        SizerGuard guard(created);
        for (const auto& [name, value] : element.attributes) {
            if (name.starts_with("event_")) {
                // Drops the six characters of the prefix: event_EVT_FILE_PATH_CHANGED is bound as
                // EVT_FILE_PATH_CHANGED.
                bind(element, created, name.substr(6), value);
            }
        }
        // Provided names go in before the element's own name. NamedElements replaces on a repeated
        // name, so the own name wins a clash.
        name_provided_elements(created);
        if (const std::string name = element.attribute_or_empty("name"); !name.empty()) {
            named_.add(name, created);
        }
        guard.release();
        return created;
    }

  private:
    // ProvidesElements is unrelated to the toolkit's classes, so dynamic_cast finds it on the
    // actual object; a component without that interface gives nullptr and adds no names.
    void name_provided_elements(const Created& created) {
        const ProvidesElements* provider = nullptr;
        if (auto* const* window = std::get_if<wxWindow*>(&created)) {
            provider = dynamic_cast<const ProvidesElements*>(*window);
        } else {
            provider = dynamic_cast<const ProvidesElements*>(std::get<wxSizer*>(created));
        }
        if (provider != nullptr) {
            for (const auto& [name, element] : provider->provided_elements()) {
                named_.add(name, element);
            }
        }
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw LayoutError(message + "\nIn the layout: " + quote_layout(layout_));
    }

    // For "$(x)", four characters long, substr(2, 1) gives x. A reference shorter than three
    // characters gives an empty name, which avoids an underflowing length. The returned reference
    // points into the caller's variables.
    const Value& variable(const LayoutElement& element, const std::string& reference) const {
        // The name sits between "$(" and the last character.
        const std::string name =
            reference.size() >= 3 ? reference.substr(2, reference.size() - 3) : std::string();
        const auto found = variables_.find(name);
        if (found == variables_.end()) {
            fail("Variable " + name + " not found (" + element.tag + ").");
        }
        return found->second;
    }

    bool is_used_out(const LayoutElement& element) const {
        const std::string use = element.attribute_or_empty("use");
        return !use.empty() && variable(element, use).is_false();
    }

    // The fallback covers only a missing attribute; one that is present but does not parse fails
    // the build.
    int integer(const LayoutElement& element, std::string_view attribute, int fallback) const {
        const std::string* text = element.attribute(attribute);
        if (text == nullptr) {
            return fallback;
        }
        const auto number = parse_int(*text);
        if (!number) {
            fail("The attribute " + std::string(attribute) + " of " + element.tag +
                 " is not a whole number: \"" + *text + "\".");
        }
        return *number;
    }

    // The OR of the constants named in the attribute, joined by "|"; 0 when it is empty.
    long constants(const LayoutElement& element, std::string_view attribute) const {
        long flags = 0;
        const std::string text = element.attribute_or_empty(attribute);
        if (trim(text).empty()) {
            return 0;
        }
        // For "A | B" the pieces are trimmed to A and B and their values are combined, so spaces
        // around the bar do not matter.
        for (const auto piece : split(text, '|')) {
            const auto constant = find_constant(trim(piece));
            if (!constant) {
                fail("Unknown constant " + std::string(trim(piece)) + " in the attribute " +
                     std::string(attribute) + " of " + element.tag + ".");
            }
            flags |= *constant;
        }
        return flags;
    }

    // A "$(x)" text gives the variable's value with whatever type it has. True and False are
    // matched with exact case, and other text stays text.
    Value attribute_value(const LayoutElement& element, const std::string& text) const {
        if (text.starts_with("$(") && text.ends_with(")")) {
            return variable(element, text);
        }
        if (text == "True") {
            return true;
        }
        if (text == "False") {
            return false;
        }
        return text;
    }

    Attributes component_attributes(const LayoutElement& element) const {
        Attributes attributes(element.tag, std::string(layout_));
        for (const auto& [name, text] : element.attributes) {
            if (!is_placement_attribute(name)) {
                attributes.add(name, attribute_value(element, text));
            }
        }
        const std::string* width = element.attribute("width");
        const std::string* height = element.attribute("height");
        // An empty width or height counts as missing. With only width="200" the size is {200, -1},
        // where -1 leaves the height to the toolkit; with neither, no size is set.
        if ((width != nullptr && !width->empty()) || (height != nullptr && !height->empty())) {
            attributes.set_size(
                {width != nullptr && !width->empty() ? integer(element, "width", -1) : -1,
                 height != nullptr && !height->empty() ? integer(element, "height", -1) : -1});
        }
        attributes.set_style(constants(element, "style"));
        return attributes;
    }

    // The tag is passed separately from the element because StaticBoxSizerVertical needs the
    // StaticBox component while keeping its own attributes and its own tag in messages.
    Created component(const LayoutElement& element, wxWindow* parent, std::string_view tag) const {
        const ComponentFactory* factory = find_component(tag);
        if (factory == nullptr) {
            fail("Component " + std::string(tag) + " not found.");
        }
        Attributes attributes = component_attributes(element);
        const Created created = (*factory)(parent, attributes);
        // This has to follow the factory call, since a factory shows which attributes it
        // understands by taking them. A misspelt attribute therefore fails the build instead of
        // being ignored.
        if (const auto untaken = attributes.untaken(); !untaken.empty()) {
            fail("Component " + element.tag + " does not take the attribute " + untaken.front() +
                 ".");
        }
        return created;
    }

    Created create(const LayoutElement& element, wxWindow* parent) {
        const std::string& tag = element.tag;
        if (tag == "BoxSizerVertical" || tag == "BoxSizerHorizontal") {
            // The unique_ptr frees the sizer and those already nested in it if a child fails.
            // After release, the guard in process takes over.
            auto sizer =
                std::make_unique<wxBoxSizer>(tag == "BoxSizerVertical" ? wxVERTICAL : wxHORIZONTAL);
            place_children(element, sizer.get(), parent);
            return sizer.release();
        }
        if (tag == "FlexGridSizer") {
            return flex_grid(element, parent);
        }
        if (tag == "StaticBoxSizerVertical") {
            auto* box = window_of(element, component(element, parent, "StaticBox"));
            // The cast is checked because an earlier set in component_modules may offer its own
            // component under this tag.
            auto* static_box = dynamic_cast<wxStaticBox*>(box);
            if (static_box == nullptr) {
                fail("The component StaticBox is no static box.");
            }
            auto sizer = std::make_unique<wxStaticBoxSizer>(static_box, wxVERTICAL);
            // The children get the same parent as the static box, so they are its siblings and not
            // its child windows.
            place_children(element, sizer.get(), parent);
            return sizer.release();
        }
        if (tag == "Notebook") {
            auto* notebook = dynamic_cast<wxBookCtrlBase*>(
                window_of(element, component(element, parent, "Notebook")));
            if (notebook == nullptr) {
                fail("The component Notebook is no notebook.");
            }
            for (const auto& child : element.children) {
                // The page is made with the notebook as its parent, as AddPage requires.
                if (const auto page = process(child, notebook)) {
                    // If the page turns out to be a sizer, window_of throws and this guard frees
                    // it. For a window it does nothing.
                    const SizerGuard guard(*page);
                    notebook->AddPage(window_of(child, *page),
                                      label_text(child, child.attribute_or_empty("notebookLabel")));
                }
            }
            return notebook;
        }
        if (tag == "Panel") {
            auto* panel = window_of(element, component(element, parent, "Panel"));
            for (const auto& child : element.children) {
                if (const auto made = process(child, panel)) {
                    if (auto* const* sizer = std::get_if<wxSizer*>(&*made)) {
                        // The panel takes ownership and deletes the sizer it had, so the last of
                        // several sizer children stays. Window children need no step here, as the
                        // panel is already their parent.
                        panel->SetSizer(*sizer);
                    }
                }
            }
            return panel;
        }
        const Created created = component(element, parent, tag);
        SizerGuard guard(created);
        auto* const* window = std::get_if<wxWindow*>(&created);
        for (const auto& child : element.children) {
            // A sizer cannot be a window's parent, so children of a sizer component get the parent
            // that the sizer itself was given.
            const auto made = process(child, window != nullptr ? *window : parent);
            if (made) {
                // A child placed nowhere: a sizer among them would belong to no one.
                const SizerGuard unplaced(*made);
            }
        }
        guard.release();
        return created;
    }

    // A count of 0 lets the toolkit work out that dimension from the number of children, so one of
    // the two may be 0 but not both.
    Created flex_grid(const LayoutElement& element, wxWindow* parent) {
        const int rows = integer(element, "rows", 0);
        const int columns = integer(element, "columns", 0);
        if (rows < 0 || columns < 0 || (rows == 0 && columns == 0)) {
            fail("FlexGridSizer needs a number of rows or of columns.");
        }
        auto owned = std::make_unique<wxFlexGridSizer>(rows, columns, SMALL_BORDER, SMALL_BORDER);
        // The lambdas below use this plain pointer, while owned frees the grid if a child or an
        // index fails.
        wxFlexGridSizer* sizer = owned.get();
        place_children(element, sizer, parent);
        // Reads a comma-separated list of zero-based indexes and passes each to add: "0,2" grows
        // the first and third. A missing or blank attribute grows nothing.
        const auto growable = [&](std::string_view attribute, auto add) {
            const std::string text = element.attribute_or_empty(attribute);
            if (trim(text).empty()) {
                return;
            }
            for (const auto piece : split(text, ',')) {
                const auto index = parse_int(piece);
                if (!index || *index < 0) {
                    fail("The attribute " + std::string(attribute) +
                         " of FlexGridSizer is not a list of numbers: \"" + text + "\".");
                }
                add(static_cast<std::size_t>(*index));
            }
        };
        growable("growableColumns", [&](std::size_t index) {
            // With three columns the indexes 0 to 2 pass and 3 fails. With columns at 0 the count
            // is not fixed, so there is no limit to check against.
            if (columns > 0 && index >= static_cast<std::size_t>(columns)) {
                fail("FlexGridSizer has no column " + std::to_string(index) + " to grow.");
            }
            sizer->AddGrowableCol(index);
        });
        growable("growableRows", [&](std::size_t index) {
            if (rows > 0 && index >= static_cast<std::size_t>(rows)) {
                fail("FlexGridSizer has no row " + std::to_string(index) + " to grow.");
            }
            sizer->AddGrowableRow(index);
        });
        return owned.release();
    }

    void place_children(const LayoutElement& element, wxSizer* sizer, wxWindow* parent) {
        // This is null for a flex grid. A static box sizer derives from wxBoxSizer, so it counts
        // as a box too.
        const auto* box = dynamic_cast<wxBoxSizer*>(sizer);
        for (const auto& child : element.children) {
            // Both spacers are handled before process, so use, name and event attributes have no
            // effect on them.
            if (child.tag == "Spacer") {
                sizer->AddSpacer(integer(child, "size", SMALL_BORDER));
                continue;
            }
            if (child.tag == "StretchSpacer") {
                sizer->AddStretchSpacer();
                continue;
            }
            const auto made = process(child, parent);
            if (!made) {
                continue;
            }
            // Reading the placement attributes below can throw, and until Add the sizer has no
            // other owner.
            SizerGuard guard(*made);
            const std::string align = child.attribute_or_empty("align");
            long flags = constants(child, "border");
            // Without align the child fills its cell. With align it does not, unless wxEXPAND is
            // named among the flags.
            if (trim(align).empty()) {
                flags |= wxEXPAND;
            } else {
                long alignment = constants(child, "align");
                // The toolkit ignores alignment along a box's own direction, and checks
                // for it; such flags are dropped here.
                if (box != nullptr) {
                    // In a vertical box wxALIGN_CENTER keeps only its horizontal half. If nothing
                    // is left, as with wxALIGN_BOTTOM there, the child is still not expanded.
                    alignment &= box->GetOrientation() == wxVERTICAL
                                     ? ~long(wxALIGN_CENTER_VERTICAL | wxALIGN_BOTTOM)
                                     : ~long(wxALIGN_CENTER_HORIZONTAL | wxALIGN_RIGHT);
                }
                flags |= alignment;
            }
            // The width applies only on the sides that the border flags name, so without such
            // flags it has no effect.
            const int border =
                child.attribute_or_empty("borderType") == "SMALL" ? SMALL_BORDER : BORDER;
            const int proportion = integer(child, "proportion", 0);
            if (auto* const* window = std::get_if<wxWindow*>(&*made)) {
                sizer->Add(*window, proportion, flags, border);
            } else {
                sizer->Add(std::get<wxSizer*>(*made), proportion, flags, border);
            }
            // Add has made the parent sizer the owner, so a delete by the guard would free the
            // child twice.
            guard.release();
        }
    }

    // The label goes through attribute_value, so a variable may supply it, provided its value
    // holds text.
    wxString label_text(const LayoutElement& element, const std::string& text) const {
        const Value value = attribute_value(element, text);
        if (const std::string* label = value.text()) {
            return wxString::FromUTF8(*label);
        }
        fail("The notebookLabel of " + element.tag + " must be a text.");
    }

    wxWindow* window_of(const LayoutElement& element, const Created& created) const {
        auto* const* window = std::get_if<wxWindow*>(&created);
        if (window == nullptr) {
            fail(element.tag + " must be a window here, not a sizer.");
        }
        return *window;
    }

    // Chooses between three bindings: on the view for an explicit id, on the component for an
    // event it publishes, and otherwise on the view for the component's own id.
    void bind(const LayoutElement& element, const Created& created, const std::string& event,
              const std::string& operation_name) {
        // The handler keeps this pointer into the controller's map. Map nodes do not move, so
        // declaring more operations later leaves it valid.
        const EventHandler* operation = controller_.find_operation(operation_name);
        if (operation == nullptr) {
            fail("The controller has no operation " + operation_name + " (" + element.tag + ").");
        }
        const auto guarded = [operation](wxEvent& happened) {
            run_guarded([&] { (*operation)(happened); });
        };
        // EVT_A__B splits at the first double underscore into event EVT_A and id B. This comes
        // before the window check, so it works on a sizer too.
        if (const auto split_at = event.find("__"); split_at != std::string::npos) {
            const std::string event_name = event.substr(0, split_at);
            const std::string id_name = event.substr(split_at + 2);
            const auto id = find_id(id_name);
            if (!id) {
                fail("Unknown id " + id_name + " (" + element.tag + ").");
            }
            view_->Bind(wxEventTypeTag<wxEvent>(toolkit_event(element, event_name)), guarded, *id);
            return;
        }
        auto* const* window = std::get_if<wxWindow*>(&created);
        if (window == nullptr) {
            fail("Events of " + element.tag + " can only be bound by id.");
        }
        // The component is asked first, so a name it publishes takes precedence over a toolkit
        // event of that name.
        if (const auto* publisher = dynamic_cast<const PublishesEvents*>(*window)) {
            if (const auto published = publisher->published_event(event)) {
                (*window)->Bind(wxEventTypeTag<wxEvent>(*published), guarded);
                return;
            }
        }
        // The view listens, not the window, so the event must propagate up to it, as command
        // events do. The window's id keeps its siblings' events out.
        view_->Bind(wxEventTypeTag<wxEvent>(toolkit_event(element, event)), guarded,
                    (*window)->GetId());
    }

    wxEventType toolkit_event(const LayoutElement& element, const std::string& name) const {
        const auto type = find_event(name);
        if (!type) {
            fail("Unknown event " + name + " (" + element.tag + ").");
        }
        return *type;
    }

    // Kept to quote the text in error messages.
    std::string_view layout_;
    wxWindow* view_;
    const Variables& variables_;
    const ControllerBase& controller_;
    NamedElements& named_;
};

}  // namespace

std::optional<Created> build_layout(std::string_view layout, wxWindow* view,
                                    const Variables& variables, const ControllerBase& controller,
                                    NamedElements& named) {
    const LayoutElement root = parse_layout(layout);
    // The root's parent is the view. If the root is a sizer, it is returned unattached and the
    // caller must give it to a window or delete it.
    return Builder(layout, view, variables, controller, named).process(root, view);
}

}  // namespace chronark::drassel
