#pragma once

#include "canvas/canvasview.h"
#include "db/utils.h"

#include <string>

namespace chronark {

class Config;

// What the main canvas needs of the main window beyond the real-time redraw: the settings
// it follows, the edit gate and the status line.
class MainCanvasFrame : public CanvasMainFrame, public EditController {
  public:
    virtual Config& settings() = 0;
    virtual void DisplayStatus(const std::string& text) = 0;
};

}  // namespace chronark
