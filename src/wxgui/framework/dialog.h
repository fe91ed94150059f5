#pragma once

#include "drassel/guicreator.h"
#include "wxgui/framework/controller.h"

#include <wx/dialog.h>

#include <string>
#include <string_view>

namespace chronark {

// The base of every dialog built from a layout text. A dialog holds its controller as a
// member made before the layout is built, builds in its constructor and then hands its
// inputs to the controller:
//
//   class DemoDialog : public Dialog {
//     public:
//       explicit DemoDialog(wxWindow* parent) : Dialog(parent, tr("Demo")) {
//           build(LAYOUT, controller_, {{"show_extra", true}});
//           controller_.on_init();
//       }
//     private:
//       DemoController controller_{this};
//   };
class Dialog : public wxDialog, public drassel::GuiCreator {
  public:
    Dialog(wxWindow* parent, const std::string& title, long style = wxDEFAULT_DIALOG_STYLE,
           const wxSize& size = wxDefaultSize);

    // Ends the modal dialog with the OK result; outside a modal loop (the modal hook of tests
    // answers a dialog without one) it keeps OK as the result.
    void EndModalOk();
    // The question box with this dialog as parent: wxID_YES or wxID_NO.
    int AskYesNo(const std::string& message);
    // The error box; afterwards the control, when given, gets the focus with its text
    // selected: the field that holds the invalid input.
    void DisplayErrorMessage(const std::string& message, wxWindow* focus = nullptr);
    void DisplayInformationMessage(const std::string& caption, const std::string& message);

  protected:
    // Builds the layout and, when its root is a sizer, fits the dialog to it.
    void build(std::string_view layout, const drassel::ControllerBase& controller,
               const Variables& variables = {});
};

}  // namespace chronark
