#include "wxgui/components/components.h"

#include "wxgui/components/colourselect.h"
#include "wxgui/components/dialogbuttonssizers/dialogbuttonsapplyclosesizer.h"
#include "wxgui/components/dialogbuttonssizers/dialogbuttonsclosesizer.h"
#include "wxgui/components/dialogbuttonssizers/dialogbuttonseditaddremoveclosesizer.h"
#include "wxgui/components/dialogbuttonssizers/dialogbuttonsokcancelsizer.h"
#include "wxgui/components/feedbacktext.h"
#include "wxgui/components/filechooser.h"
#include "wxgui/components/header.h"
#include "wxgui/components/twostatebutton.h"

namespace chronark {
namespace {

using drassel::Attributes;
using drassel::Created;

wxSize size_of(const Attributes& attributes) {
    const auto size = attributes.size();
    return size ? wxSize(size->first, size->second) : wxDefaultSize;
}

// Gives the window the layout's name, when there is one, as its toolkit name.
template <class Window>
Window* named(Window* window, Attributes& attributes) {
    if (const std::string name = attributes.take_text("name"); !name.empty()) {
        window->SetName(wxString::FromUTF8(name));
    }
    return window;
}

template <class Row>
drassel::ComponentFactory button_row() {
    return [](wxWindow* parent, Attributes& attributes) -> Created {
        attributes.take_text("name");
        return new Row(parent);
    };
}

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

drassel::ComponentSet make_program_components() {
    drassel::ComponentSet set;
    set["DialogButtonsOkCancelSizer"] = button_row<DialogButtonsOkCancelSizer>();
    set["DialogButtonsCloseSizer"] = button_row<DialogButtonsCloseSizer>();
    set["DialogButtonsApplyCloseSizer"] = button_row<DialogButtonsApplyCloseSizer>();
    set["DialogButtonsEditAddRemoveCloseSizer"] =
        button_row<DialogButtonsEditAddRemoveCloseSizer>();
    set["ColourSelect"] = [](wxWindow* parent, Attributes& attributes) -> Created {
        attributes.take_text("name");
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
    return set;
}

}  // namespace

const drassel::ComponentSet& program_components() {
    static const drassel::ComponentSet set = make_program_components();
    return set;
}

}  // namespace chronark
