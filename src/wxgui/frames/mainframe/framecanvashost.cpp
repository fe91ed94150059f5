/*
 * Passes what the canvas asks for on to the main frame: the settings and the status line to the
 * frame itself, the edit gate to its controller. Only the event editor needs more, namely the open
 * document and the two ends of the period.
 */
#include "wxgui/frames/mainframe/framecanvashost.h"

#include "config/dotfile.h"
#include "wxgui/dialogs/eventeditor/view.h"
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

void FrameInputHost::open_create_event_editor(EditController& gate, const TimePeriod& period) {
    // With no document open the request is dropped silently.
    if (MemoryDB* chronark = frame_.chronark()) {
        chronark::open_create_event_editor(gate, &frame_, frame_.config(), *chronark,
                                           period.start_time(), period.end_time());
    }
}

}  // namespace chronark
