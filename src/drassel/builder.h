#pragma once

#include "drassel/components.h"
#include "drassel/controller.h"
#include "drassel/values.h"

#include <wx/window.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace chronark::drassel {

// Border widths of layouts: BORDER around an element by default, SMALL_BORDER with
// borderType="SMALL", between grid cells and as a spacer's default size.
#ifdef __WXMSW__
inline constexpr int BORDER = 10;
#else
inline constexpr int BORDER = 12;
#endif
inline constexpr int SMALL_BORDER = 6;

// The elements of a built layout that have a name, by name.
class NamedElements {
  public:
    void add(const std::string& name, Created element) {
        elements_.insert_or_assign(name, element);
    }
    void clear() { elements_.clear(); }
    bool contains(std::string_view name) const { return elements_.contains(name); }

    // The element as the kind asked for; nullptr when there is none of that name or kind.
    template <class T>
    T* find(std::string_view name) const {
        const auto found = elements_.find(name);
        if (found == elements_.end()) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<wxSizer, T>) {
            auto* const* sizer = std::get_if<wxSizer*>(&found->second);
            return sizer == nullptr ? nullptr : dynamic_cast<T*>(*sizer);
        } else {
            auto* const* window = std::get_if<wxWindow*>(&found->second);
            return window == nullptr ? nullptr : dynamic_cast<T*>(*window);
        }
    }
    // The same, failing with LayoutError when it is missing.
    template <class T>
    T& get(std::string_view name) const {
        T* element = find<T>(name);
        if (element == nullptr) {
            throw LayoutError("The layout has no element " + std::string(name) +
                              " of the kind asked for.");
        }
        return *element;
    }

  private:
    std::map<std::string, Created, std::less<>> elements_;
};

// Builds a layout text inside the view: every element in document order, its events bound
// to the controller's operations, its name entered in `named`. Nothing when `use` removed
// the root. Fails with LayoutError for any fault of the text; what was made up to then
// stays with the view, which its owner destroys.
std::optional<Created> build_layout(std::string_view layout, wxWindow* view,
                                    const Variables& variables, const ControllerBase& controller,
                                    NamedElements& named);

}  // namespace chronark::drassel
