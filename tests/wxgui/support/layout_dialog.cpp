/*
 * Lets a test show a bare layout text as a dialog, with a controller that records which operations
 * were called. The controller parses the text for operation names before the dialog builds it, so
 * that each name is already registered.
 */
#include "wxgui/support/layout_dialog.h"

#include "wxgui/support/gui_test.h"

#include <gtest/gtest.h>

#include <functional>

namespace chronark::testing {
namespace {

// A set, because several elements may name the same operation.
void collect_operations(const drassel::LayoutElement& element, std::set<std::string>& names) {
    for (const auto& [attribute, value] : element.attributes) {
        if (attribute.starts_with("event_")) {
            names.insert(value);
        }
    }
    for (const auto& child : element.children) {
        collect_operations(child, names);
    }
}

}  // namespace

RecordingController::RecordingController(std::string_view layout) {
    std::set<std::string> names;
    collect_operations(drassel::parse_layout(layout), names);
    for (const auto& name : names) {
        operation(name, [this, name](wxEvent&) { calls.push_back(name); });
    }
}

LayoutDialog::LayoutDialog(std::string_view layout, const Variables& variables, wxWindow* parent)
    : Dialog(parent, "Layout"), controller(layout) {
    build(layout, controller, variables);
}

std::set<std::string> element_names(const drassel::LayoutElement& root,
                                    const Variables& variables) {
    std::set<std::string> names;
    const std::function<void(const drassel::LayoutElement&)> walk =
        [&](const drassel::LayoutElement& element) {
            const std::string use = element.attribute_or_empty("use");
            if (!use.empty() && use.size() >= 3) {
                // Drops two characters in front and one behind to get the variable's name: a value
                // of seven characters leaves the four from index 2.
                const auto found = variables.find(use.substr(2, use.size() - 3));
                if (found != variables.end() && found->second.is_false()) {
                    // Leaves out the children as well, since they aren't walked.
                    return;
                }
            }
            if (const std::string name = element.attribute_or_empty("name"); !name.empty()) {
                names.insert(name);
            }
            for (const auto& child : element.children) {
                walk(child);
            }
        };
    walk(root);
    return names;
}

int show_modal_then(wxDialog& dialog, std::function<void()> action) {
    // CallAfter queues the action, so it runs inside the loop that ShowModal starts below.
    dialog.CallAfter([&dialog, action = std::move(action)] {
        action();
        if (!pump_events_until([&] { return !dialog.IsModal(); },
                               std::chrono::milliseconds(2000))) {
            ADD_FAILURE() << "the dialog is still open";
            // Ends the modal loop so that a failed test goes on instead of hanging.
            dialog.EndModal(wxID_NONE);
        }
    });
    return dialog.ShowModal();
}

}  // namespace chronark::testing
