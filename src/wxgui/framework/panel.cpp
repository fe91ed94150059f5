/*
 * Hands parent and size to the toolkit's panel and lets create_gui fill it from the layout text.
 */
#include "wxgui/framework/panel.h"

namespace chronark {

Panel::Panel(wxWindow* parent, const wxSize& size)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, size) {}

void Panel::build(std::string_view layout, const drassel::ControllerBase& controller,
                  const Variables& variables) {
    create_gui(this, layout, controller, variables);
}

}  // namespace chronark
