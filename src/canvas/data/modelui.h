#pragma once

#include <string>

namespace chronark {

// What the document asks of the user interface: the GUI implements it, tests mock it.
class ModelUi {
  public:
    virtual ~ModelUi() = default;
    virtual void display_error_message(const std::string& message) = 0;
};

}  // namespace chronark
