#pragma once

#include "plugin/plugins/eventboxdrawers/eventboxdrawers.h"

namespace chronark::plugins {

// Makes the painter with a gradient from top to bottom.
class GradientEventBoxDrawer : public EventBoxDrawerPlugin {
  public:
    std::string display_name() const override;
    int wxid() const override;
    std::unique_ptr<chronark::DefaultEventBoxDrawer> run() const override;
};

}  // namespace chronark::plugins
