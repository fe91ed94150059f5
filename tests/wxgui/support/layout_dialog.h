#pragma once

#include "drassel/layouttree.h"
#include "wxgui/framework/dialog.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace chronark::testing {

// A controller that offers every operation a layout text names in its event_ attributes
// and records each call by name.
class RecordingController : public drassel::ControllerBase {
  public:
    explicit RecordingController(std::string_view layout);
    std::vector<std::string> calls;
};

// A dialog built from any layout text, with a RecordingController.
class LayoutDialog : public Dialog {
  public:
    explicit LayoutDialog(std::string_view layout, const Variables& variables = {},
                          wxWindow* parent = nullptr);
    RecordingController controller;
};

// The names of the elements of a layout text that the building keeps: those outside
// subtrees that `use` removes with the given variables.
std::set<std::string> element_names(const drassel::LayoutElement& root, const Variables& variables);

// Shows the dialog modally, runs the action inside its modal loop and answers what
// ShowModal answered. The action ends the dialog by what it does (a click, a key, a
// close); when the dialog is still open once the action's events are handled, the test
// fails and the dialog is ended with wxID_NONE.
int show_modal_then(wxDialog& dialog, std::function<void()> action);

}  // namespace chronark::testing
