/*
 * Supplies the factories that make toolkit windows from layout attributes, and the lookup that
 * finds one by tag. find_component goes through the sets in component_modules in order and returns
 * a pointer to the stored factory; the caller then runs it with a parent and the element's
 * attributes. The factories share the small helpers at the top, which convert attributes to
 * toolkit types. Each attribute a factory understands must be taken even if it is optional,
 * because the builder rejects an element with attributes left over.
 */
#include "drassel/components.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace chronark::drassel {
namespace {

// Layout strings are UTF-8; converting them explicitly keeps the result independent of the
// system's locale.
wxString text_of(const std::string& text) {
    return wxString::FromUTF8(text);
}

// One side may be -1, which the toolkit reads as its default for that side alone.
wxSize size_of(const Attributes& attributes) {
    const auto size = attributes.size();
    return size ? wxSize(size->first, size->second) : wxDefaultSize;
}

// Falls back to the toolkit's usual window name. It also takes the name attribute, without which a
// named element would be rejected for an untaken attribute.
wxString name_of(Attributes& attributes, const char* fallback) {
    return text_of(attributes.take_text("name", fallback));
}

wxArrayString choices_of(Attributes& attributes) {
    wxArrayString choices;
    for (const auto& choice : attributes.take_texts("choices")) {
        choices.Add(text_of(choice));
    }
    return choices;
}

// A missing or invalid bitmap becomes the art provider's missing-image picture, so the control
// still gets made.
wxBitmap bitmap_of(Attributes& attributes) {
    const auto bitmap = attributes.take_object<wxBitmap>("bitmap");
    return bitmap && bitmap->IsOk() ? *bitmap
                                    : wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_MENU);
}

// A window kind made with (parent, id, label, position, size, style, ..., name).
template <class Window>
ComponentFactory labelled(const char* default_name) {
    // Only the pointer to the default name is captured, so the string must live as long as the
    // factory; the toolkit's name constants do.
    return [default_name](wxWindow* parent, Attributes& attributes) -> Created {
        const wxString label = text_of(attributes.take_text("label"));
        return new Window(parent, wxID_ANY, label, wxDefaultPosition, size_of(attributes),
                          attributes.style(), wxDefaultValidator,
                          name_of(attributes, default_name));
    };
}

// The windows are created with new and not deleted here, because the parent window owns and
// destroys them.
ComponentSet make_toolkit_components() {
    ComponentSet set;
    // StaticText and StaticBox are written out because their constructors take no validator, which
    // the labelled template passes.
    set["StaticText"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxString label = text_of(attributes.take_text("label"));
        return new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, size_of(attributes),
                                attributes.style(), name_of(attributes, wxStaticTextNameStr));
    };
    set["StaticBox"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxString label = text_of(attributes.take_text("label"));
        return new wxStaticBox(parent, wxID_ANY, label, wxDefaultPosition, size_of(attributes),
                               attributes.style(), name_of(attributes, wxStaticBoxNameStr));
    };
    set["CheckBox"] = labelled<wxCheckBox>(wxCheckBoxNameStr);
    set["Button"] = labelled<wxButton>(wxButtonNameStr);
    set["RadioButton"] = labelled<wxRadioButton>(wxRadioButtonNameStr);
    set["BitmapButton"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxBitmap bitmap = bitmap_of(attributes);
        return new wxBitmapButton(parent, wxID_ANY, bitmap, wxDefaultPosition, size_of(attributes),
                                  attributes.style(), wxDefaultValidator,
                                  name_of(attributes, wxButtonNameStr));
    };
    set["StaticBitmap"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxBitmap bitmap = bitmap_of(attributes);
        return new wxStaticBitmap(parent, wxID_ANY, bitmap, wxDefaultPosition, size_of(attributes),
                                  attributes.style(), name_of(attributes, wxStaticBitmapNameStr));
    };
    set["ListBox"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxArrayString choices = choices_of(attributes);
        return new wxListBox(parent, wxID_ANY, wxDefaultPosition, size_of(attributes), choices,
                             attributes.style(), wxDefaultValidator,
                             name_of(attributes, wxListBoxNameStr));
    };
    set["Choice"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxArrayString choices = choices_of(attributes);
        return new wxChoice(parent, wxID_ANY, wxDefaultPosition, size_of(attributes), choices,
                            attributes.style(), wxDefaultValidator,
                            name_of(attributes, wxChoiceNameStr));
    };
    set["ComboBox"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxString value = text_of(attributes.take_text("value"));
        const wxArrayString choices = choices_of(attributes);
        return new wxComboBox(parent, wxID_ANY, value, wxDefaultPosition, size_of(attributes),
                              choices, attributes.style(), wxDefaultValidator,
                              name_of(attributes, wxComboBoxNameStr));
    };
    // Passing a style explicitly bypasses the constructor's default, so a style of 0, which a
    // layout without one gives, is replaced by wxRA_SPECIFY_COLS here.
    set["RadioBox"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxString label = text_of(attributes.take_text("label"));
        const wxArrayString choices = choices_of(attributes);
        const int major_dimension = attributes.take_integer("majorDimension", 0);
        return new wxRadioBox(
            parent, wxID_ANY, label, wxDefaultPosition, size_of(attributes), choices,
            major_dimension, attributes.style() == 0 ? long(wxRA_SPECIFY_COLS) : attributes.style(),
            wxDefaultValidator, name_of(attributes, wxRadioBoxNameStr));
    };
    set["SpinCtrl"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxString value = text_of(attributes.take_text("value"));
        const int min = attributes.take_integer("min", 0);
        const int max = attributes.take_integer("max", 100);
        // Without initial the control starts at min. With min 10 and max 20, an initial of 50 is
        // clamped to 20.
        const int initial = attributes.take_integer("initial", min);
        // Must come before std::clamp, whose behavior is undefined when min is above max. Since
        // max defaults to 100, a layout with min="200" and no max fails here.
        if (min > max) {
            attributes.fail("SpinCtrl has min above max.");
        }
        return new wxSpinCtrl(parent, wxID_ANY, value, wxDefaultPosition, size_of(attributes),
                              attributes.style() == 0 ? long(wxSP_ARROW_KEYS) : attributes.style(),
                              min, max, std::clamp(initial, min, max),
                              name_of(attributes, "wxSpinCtrl"));
    };
    set["TextCtrl"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxString value = text_of(attributes.take_text("value"));
        return new wxTextCtrl(parent, wxID_ANY, value, wxDefaultPosition, size_of(attributes),
                              attributes.style(), wxDefaultValidator,
                              name_of(attributes, wxTextCtrlNameStr));
    };
    // Makes an empty notebook; the builder adds the pages afterwards from the element's children.
    set["Notebook"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        return new wxNotebook(parent, wxID_ANY, wxDefaultPosition, size_of(attributes),
                              attributes.style(), name_of(attributes, wxNotebookNameStr));
    };
    set["Panel"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        // A style of 0 becomes wxTAB_TRAVERSAL, the toolkit's default for panels, so that the Tab
        // key moves between the controls inside.
        return new wxPanel(parent, wxID_ANY, wxDefaultPosition, size_of(attributes),
                           attributes.style() == 0 ? long(wxTAB_TRAVERSAL) : attributes.style(),
                           name_of(attributes, wxPanelNameStr));
    };
    return set;
}

}  // namespace

// Built on the first call and kept until the program ends, so pointers to the set and its
// factories stay valid.
const ComponentSet& toolkit_components() {
    static const ComponentSet set = make_toolkit_components();
    return set;
}

// Returns the list itself, so callers change the search order for later lookups. It holds plain
// pointers, so an added set must outlive its use here.
std::vector<const ComponentSet*>& component_modules() {
    static std::vector<const ComponentSet*> modules = {&toolkit_components()};
    return modules;
}

// The pointer leads into the set's map and stays valid while that entry exists. An unknown tag
// gives nullptr, which the caller must check.
const ComponentFactory* find_component(std::string_view tag) {
    for (const ComponentSet* set : component_modules()) {
        // The set's transparent comparison lets a string_view be looked up without building a
        // string.
        const auto found = set->find(tag);
        if (found != set->end()) {
            return &found->second;
        }
    }
    return nullptr;
}

}  // namespace chronark::drassel
