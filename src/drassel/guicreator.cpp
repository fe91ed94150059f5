/*
 * Turns a layout text into child windows of a view and keeps the named ones for later lookup.
 */
#include "drassel/guicreator.h"

namespace chronark::drassel {

std::optional<Created> GuiCreator::create_gui(wxWindow* view, std::string_view layout,
                                              const ControllerBase& controller,
                                              const Variables& variables) {
    try {
        const auto root = build_layout(layout, view, variables, controller, named_);
        if (root) {
            if (auto* const* sizer = std::get_if<wxSizer*>(&*root)) {
                view->SetSizerAndFit(*sizer);
            }
        }
        return root;
    } catch (...) {
        // Emptied before the windows go, so that no name is left for a destroyed window.
        named_.clear();
        view->DestroyChildren();
        throw;
    }
}

}  // namespace chronark::drassel
