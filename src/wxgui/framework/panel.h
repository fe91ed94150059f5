#pragma once

#include "drassel/guicreator.h"
#include "wxgui/framework/controller.h"

#include <wx/panel.h>

#include <string_view>

namespace chronark {

// The base of every panel built from a layout text; used as Dialog is.
class Panel : public wxPanel, public drassel::GuiCreator {
  public:
    explicit Panel(wxWindow* parent, const wxSize& size = wxDefaultSize);

  protected:
    // Builds the layout and, when its root is a sizer, fits the panel to it.
    void build(std::string_view layout, const drassel::ControllerBase& controller,
               const Variables& variables = {});
};

}  // namespace chronark
