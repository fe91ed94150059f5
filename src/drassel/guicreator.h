#pragma once

#include "drassel/builder.h"

#include <optional>
#include <string_view>

namespace chronark::drassel {

// The part of every layout-built view that builds its layout and offers the named
// elements afterwards: get<wxCheckBox>("show").
class GuiCreator {
  public:
    template <class T>
    T& get(std::string_view name) const {
        return named_.get<T>(name);
    }
    template <class T>
    T* find(std::string_view name) const {
        return named_.find<T>(name);
    }

  protected:
    GuiCreator() = default;
    ~GuiCreator() = default;
    GuiCreator(const GuiCreator&) = delete;
    GuiCreator& operator=(const GuiCreator&) = delete;

    // Builds the layout with the view as parent window and, when its root is a sizer, fits the
    // view to it. On a fault of the layout, every
    // window built so far is destroyed before the LayoutError goes on, so that no half-made
    // control is left to receive events; the view itself goes with its failed constructor.
    std::optional<Created> create_gui(wxWindow* view, std::string_view layout,
                                      const ControllerBase& controller, const Variables& variables);

  private:
    NamedElements named_;
};

}  // namespace chronark::drassel
