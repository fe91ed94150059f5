#pragma once

#include "drassel/layouterror.h"

#include <wx/event.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace chronark::drassel {

using EventHandler = std::function<void(wxEvent& event)>;

// The operations of a controller that layout texts name in their event_ attributes, by
// name. A controller declares them in its constructor, which must not touch the view's
// widgets: they are made after it.
class ControllerBase {
  public:
    virtual ~ControllerBase() = default;

    // The operation of that name, or nullptr.
    const EventHandler* find_operation(std::string_view name) const {
        const auto found = operations_.find(name);
        return found == operations_.end() ? nullptr : &found->second;
    }

  protected:
    ControllerBase() = default;
    ControllerBase(const ControllerBase&) = delete;
    ControllerBase& operator=(const ControllerBase&) = delete;

    // Declares a member function taking the event kind it handles.
    template <class Self, class Event>
    void operation(std::string name, void (Self::*method)(Event&)) {
        auto* self = static_cast<Self*>(this);
        operations_.insert_or_assign(name, [self, method, name](wxEvent& event) {
            auto* typed = dynamic_cast<Event*>(&event);
            if (typed == nullptr) {
                throw LayoutError("The operation " + name +
                                  " was bound to an event it can't take.");
            }
            (self->*method)(*typed);
        });
    }
    void operation(std::string name, EventHandler handler) {
        operations_.insert_or_assign(std::move(name), std::move(handler));
    }

  private:
    std::map<std::string, EventHandler, std::less<>> operations_;
};

// The logic of one view, which it drives through `view`. It is made before the view's
// widgets and lives as long as the view.
template <class View>
class Controller : public ControllerBase {
  public:
    explicit Controller(View* driven_view) : view(driven_view) {}

    View* const view;
};

}  // namespace chronark::drassel
