/*
 * Builds the table from layout tags to the factories that make the program's own components. A
 * factory gets the parent window and the tag's attributes, turns the attributes into constructor
 * arguments with the small helpers ahead of the table, and returns the new component. Optional
 * attributes fall back on defaults, while a missing time type, document or set of editor fields is
 * reported through the attributes' fail. The table is made at the first request and shared from
 * then on.
 */
#include "wxgui/components/components.h"

#include "wxgui/components/categorychoice.h"
#include "wxgui/components/colourselect.h"
#include "wxgui/components/containerchoice.h"
#include "wxgui/components/dialogbuttonssizers/dialogbuttonsapplyclosesizer.h"
#include "wxgui/components/dialogbuttonssizers/dialogbuttonsclosesizer.h"
#include "wxgui/components/dialogbuttonssizers/dialogbuttonseditaddremoveclosesizer.h"
#include "wxgui/components/dialogbuttonssizers/dialogbuttonsokcancelsizer.h"
#include "wxgui/components/feedbacktext.h"
#include "wxgui/components/filechooser.h"
#include "wxgui/components/header.h"
#include "wxgui/components/numctrl.h"
#include "wxgui/components/pickerregistry.h"
#include "wxgui/components/propertyeditors/alerteditor.h"
#include "wxgui/components/propertyeditors/coloreditor.h"
#include "wxgui/components/propertyeditors/descriptioneditor.h"
#include "wxgui/components/propertyeditors/hyperlinkeditor.h"
#include "wxgui/components/propertyeditors/iconeditor.h"
#include "wxgui/components/propertyeditors/progresseditor.h"
#include "wxgui/components/textctrl.h"
#include "wxgui/components/textpatterncontrol/view.h"
#include "wxgui/components/twostatebutton.h"

#include <functional>
#include <optional>
#include <string>

namespace chronark {
namespace {

using drassel::Attributes;
using drassel::Created;

// Takes the attributes as const and so changes nothing in them. Without a size, wxDefaultSize
// leaves the choice to the toolkit.
wxSize size_of(const Attributes& attributes) {
    const auto size = attributes.size();
    return size ? wxSize(size->first, size->second) : wxDefaultSize;
}

// Gives the window the layout's name, when there is one, as its toolkit name.
template <class Window>
Window* named(Window* window, Attributes& attributes) {
    // An empty name counts as none, and the window keeps the toolkit name its constructor gave it.
    // The window comes back with its own type, so the call can wrap a new expression in a return.
    if (const std::string name = attributes.take_text("name"); !name.empty()) {
        window->SetName(wxString::FromUTF8(name));
    }
    return window;
}

// The kind of row is fixed by the template argument, so the factory captures nothing and one body
// serves the four rows in the table. The name is asked for but its value dropped: a row gets no
// toolkit name from the layout.
template <class Row>
drassel::ComponentFactory button_row() {
    return [](wxWindow* parent, Attributes& attributes) -> Created {
        attributes.take_text("name");
        return new Row(parent);
    };
}

// A missing attribute counts as "open". Anything but the two known words is reported with the text
// that was given, so a misspelling shows up in the message.
FileChooser::DialogStyle dialog_style_of(Attributes& attributes) {
    const std::string style = attributes.take_text("dialog_style", "open");
    if (style == "open") {
        return FileChooser::DialogStyle::open;
    }
    if (style != "save") {
        attributes.fail("The dialog_style of FileChooser must be open or save, not \"" + style +
                        "\".");
    }
    return FileChooser::DialogStyle::save;
}

// The document's time type, which the TimePicker and PeriodPicker tags require.
const TimeType& time_type_of(Attributes& attributes) {
    const auto time_type = attributes.take_object<const TimeType*>("time_type");
    // Two cases are caught here: the attribute is absent, which leaves the optional empty, or it
    // is present and holds a null pointer. The return below dereferences twice and so relies on
    // fail not coming back.
    if (!time_type || *time_type == nullptr) {
        attributes.fail(attributes.tag() + " needs the attribute time_type.");
    }
    return **time_type;
}

const Config* config_of(Attributes& attributes) {
    // The configuration is optional, unlike the time type: an absent attribute and a null one both
    // come out as nullptr, and the pickers are handed that as it is.
    return attributes.take_object<const Config*>("config").value_or(nullptr);
}

// The open document, which the choices list the items of.
MemoryDB& document_of(Attributes& attributes, std::string_view key) {
    // The key is a parameter because the tags name the document differently: CategoryChoice asks
    // for "chronark", ContainerChoice for "db". The message repeats the key, so it names the
    // attribute that the tag at hand lacks.
    const auto db = attributes.take_object<MemoryDB*>(key);
    if (!db || *db == nullptr) {
        attributes.fail(attributes.tag() + " needs the attribute " + std::string(key) + ".");
    }
    return **db;
}

std::optional<std::string> fit_text_of(Attributes& attributes) {
    // Keeps an absent attribute apart from an empty one: without fit_text the control gets no
    // value, with fit_text="" it gets an empty string.
    if (!attributes.has("fit_text")) {
        return std::nullopt;
    }
    return attributes.take_text("fit_text");
}

// A page of the event editor, made with the editor's fields given as `editor`.
template <class Page>
drassel::ComponentFactory property_page() {
    return [](wxWindow* parent, Attributes& attributes) -> Created {
        // The layout hands over a pointer to the fields, and the page is given a reference to the
        // same object, not to a copy made here.
        const auto editor = attributes.take_object<const EditorFields*>("editor");
        if (!editor || *editor == nullptr) {
            attributes.fail(attributes.tag() + " needs the attribute editor.");
        }
        return named(new Page(parent, **editor), attributes);
    };
}

// The keys are the tags as layouts spell them, so renaming a class leaves its key alone, while
// changing a key breaks the layouts that use it.
drassel::ComponentSet make_program_components() {
    drassel::ComponentSet set;
    set["DialogButtonsOkCancelSizer"] = button_row<DialogButtonsOkCancelSizer>();
    set["DialogButtonsCloseSizer"] = button_row<DialogButtonsCloseSizer>();
    set["DialogButtonsApplyCloseSizer"] = button_row<DialogButtonsApplyCloseSizer>();
    set["DialogButtonsEditAddRemoveCloseSizer"] =
        button_row<DialogButtonsEditAddRemoveCloseSizer>();
    set["ColourSelect"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        attributes.take_text("name");
        // The picker starts out black; a layout has no attribute here for another colour.
        return new ColourSelect(parent, *wxBLACK, size_of(attributes));
    };
    set["FeedbackText"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const std::string label = attributes.take_text("label");
        return named(new FeedbackText(parent, label, size_of(attributes), attributes.style()),
                     attributes);
    };
    set["Header"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const std::string label = attributes.take_text("label");
        return named(new Header(parent, label, size_of(attributes), attributes.style()),
                     attributes);
    };
    set["FileChooser"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        // The attributes are read into locals first, as C++ leaves the order in which arguments
        // are evaluated open; this way a wrong dialog_style is also reported before a window is
        // made.
        const std::string message = attributes.take_text("dialog_message");
        const std::string wildcard = attributes.take_text("dialog_wildcard", "*");
        const FileChooser::DialogStyle style = dialog_style_of(attributes);
        return named(new FileChooser(parent, message, wildcard, style, size_of(attributes)),
                     attributes);
    };
    set["TwoStateButton"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const std::string initial = attributes.take_text("initial_state_label");
        const std::string second = attributes.take_text("second_state_label");
        return named(
            new TwoStateButton(parent, initial, second, size_of(attributes), attributes.style()),
            attributes);
    };
    // The calendar's own pickers; the pickers never see the layout's name.
    set["TimePicker"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        attributes.take_text("name");
        const TimeType& time_type = time_type_of(attributes);
        TimePickerOptions options;
        options.config = config_of(attributes);
        options.show_time = attributes.take_truth("show_time", true);
        // Without the attribute this leaves an empty function, which has to be tested before it is
        // called.
        options.on_change =
            attributes.take_object<std::function<void()>>("on_change").value_or(nullptr);
        return create_time_picker(parent, time_type, options);
    };
    set["PeriodPicker"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        attributes.take_text("name");
        const TimeType& time_type = time_type_of(attributes);
        return create_period_picker(parent, time_type, config_of(attributes));
    };
    set["TextCtrl"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const std::optional<std::string> fit_text = fit_text_of(attributes);
        // The value is converted to a toolkit string before construction, so the control receives
        // it together with its style and size.
        const wxString value = wx_text(attributes.take_text("value"));
        return named(new TextCtrl(parent, attributes.style(), fit_text, value, size_of(attributes)),
                     attributes);
    };
    set["TextCtrlSelect"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        const wxString value = wx_text(attributes.take_text("value"));
        return named(new TextCtrlSelect(parent, attributes.style(), value, size_of(attributes)),
                     attributes);
    };
    set["TextPatternControl"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        attributes.take_text("name");
        // Takes only the optional fit text; size and style from the layout are not passed on.
        return new TextPatternControl(parent, fit_text_of(attributes));
    };
    set["CategoryChoice"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        MemoryDB& db = document_of(attributes, "chronark");
        const bool allow_add = attributes.take_truth("allow_add", false);
        // The name goes in through the constructor rather than through named, so a default is
        // needed here: "choice" is the toolkit's own name for such a control.
        const wxString name = wx_text(attributes.take_text("name", "choice"));
        return new CategoryChoice(parent, db, allow_add, name);
    };
    set["ContainerChoice"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        MemoryDB& db = document_of(attributes, "db");
        const wxString name = wx_text(attributes.take_text("name", "choice"));
        return new ContainerChoice(parent, db, name);
    };
    set["NumCtrl"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        return named(new NumCtrl(parent, size_of(attributes)), attributes);
    };
    // The pages of the event editor differ only in their class, so one template makes all six
    // factories; a new page with the same constructor needs just a line here.
    set["DescriptionEditor"] = property_page<DescriptionEditor>();
    set["IconEditor"] = property_page<IconEditor>();
    set["AlertEditor"] = property_page<AlertEditor>();
    set["HyperlinkEditor"] = property_page<HyperlinkEditor>();
    set["ProgressEditor"] = property_page<ProgressEditor>();
    set["ColorEditor"] = property_page<ColorEditor>();
    return set;
}

}  // namespace

const drassel::ComponentSet& program_components() {
    // A local static is initialised once, even with several threads calling, and the reference
    // returned stays valid until the program ends.
    static const drassel::ComponentSet set = make_program_components();
    return set;
}

}  // namespace chronark
