#pragma once

#include <string>
#include <utility>

namespace chronark {

// A behaviour the user can switch: the name shown to the user and its description (both
// translated when asked for) and the name it has in the settings string.
class Feature {
  public:
    Feature(std::string display_name, std::string description, std::string config_name = "")
        : display_name_(std::move(display_name)),
          description_(std::move(description)),
          config_name_(std::move(config_name)) {}
    virtual ~Feature() = default;

    std::string display_name() const;
    std::string description() const;
    const std::string& config_name() const { return config_name_; }

  private:
    std::string display_name_;
    std::string description_;
    std::string config_name_;
};

}  // namespace chronark
