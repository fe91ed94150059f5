#pragma once

#include "general/observer.h"

#include <vector>

class wxToolBar;
class wxWindow;

namespace chronark {

class Config;

// Builds the document panel's tool bar: two pairs of radio tools, each bound to one
// boolean setting, that write the setting when clicked and follow it when it changes
// elsewhere; the bar shows itself while the setting show_toolbar is on. It keeps its
// settings subscriptions, so it lives as long as the bar.
class ToolbarCreator {
  public:
    ToolbarCreator(wxWindow* parent, Config& config);

    wxToolBar* create();

  private:
    void follow_settings();

    wxWindow* parent_;
    Config& config_;
    wxToolBar* tool_bar_ = nullptr;
    // The ids of each pair's two tools.
    std::vector<std::pair<int, int>> tool_ids_;
    Subscription subscription_;
};

}  // namespace chronark
