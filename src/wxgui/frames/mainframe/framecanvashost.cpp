#include "wxgui/frames/mainframe/framecanvashost.h"

#include "config/dotfile.h"
#include "wxgui/frames/mainframe/mainframe.h"

namespace chronark {

const Config& FrameCanvasHost::config() const {
    return frame_.config();
}

Config& FrameCanvasHost::settings() {
    return frame_.config();
}

bool FrameCanvasHost::ok_to_edit() {
    return frame_.controller().ok_to_edit();
}

void FrameCanvasHost::edit_ends() {
    frame_.controller().edit_ends();
}

void FrameCanvasHost::DisplayStatus(const std::string& text) {
    frame_.DisplayStatus(text);
}

bool FrameCanvasHost::week_starts_on_monday() const {
    return frame_.config().week_starts_on_monday();
}

}  // namespace chronark
