#pragma once

#include "features/experimental/experimentalfeature.h"

#include <array>
#include <string>
#include <string_view>

namespace chronark {

// The three experimental features, one object each for the whole run (process-wide state:
// every part of the program, and every ExperimentalFeatures, sees the same switches).
ExperimentalFeature& EXTENDED_CONTAINER_HEIGHT();
ExperimentalFeature& EXTENDED_CONTAINER_STRATEGY();
ExperimentalFeature& EXTENDED_VERTICAL_SCROLL_STRATEGY();

// Reads and writes the switches of all features through the settings string
// "Extend Container height=False;Use extended Container strategy=False;...".
class ExperimentalFeatures {
  public:
    // In their fixed order.
    std::array<ExperimentalFeature*, 3> get_all_features() const;

    std::string to_config_string() const;
    // Switches the features the text names ("name=True" on, any other value off); pieces
    // without exactly one "=" and unknown names are ignored, unnamed features keep their
    // state. Never fails.
    void set_active_state_on_all_features_from_config_string(std::string_view text) const;
    // Sets the first feature whose settings name or (translated) display name is `name`.
    void set_active_state_on_feature_by_name(std::string_view name, bool on) const;
};

}  // namespace chronark
