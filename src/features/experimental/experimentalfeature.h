#pragma once

#include "features/feature.h"

#include <string>

namespace chronark {

// A feature with an on/off state, off at start.
class ExperimentalFeature : public Feature {
  public:
    using Feature::Feature;

    void set_active(bool on) { active_ = on; }
    bool enabled() const { return active_; }
    // The feature's item of the settings string: "<config name>=True;" or "...=False;".
    std::string get_config() const;

  private:
    bool active_ = false;
};

}  // namespace chronark
