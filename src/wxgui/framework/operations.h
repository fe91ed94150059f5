#pragma once

#include "drassel/controller.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace chronark {

// The operations a layout names, each running a function: the binding for views whose logic
// lives in a headless controller that knows no toolkit event.
class Operations : public drassel::ControllerBase {
  public:
    Operations(std::initializer_list<std::pair<std::string, std::function<void()>>> actions) {
        for (const auto& [name, action] : actions) {
            operation(name, [action = action](wxEvent&) { action(); });
        }
    }
};

}  // namespace chronark
