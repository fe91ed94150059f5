#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/event.h"

#include <memory>
#include <optional>

class wxWindow;

namespace chronark {

class Config;
class MemoryDB;

// What the event editor lends its data pages, set before they are built and kept for the
// editor's life.
struct EditorFields {
    MemoryDB* chronark = nullptr;
    const Config* config = nullptr;
    // The event edited; none while a new one is entered.
    std::shared_ptr<Event> event;
    // The start time the editor was opened with, or none.
    std::optional<Time> start;
};

// One page of the event editor's notebook: it shows one data field of an event and trades
// its value with the editor. std::monostate is "no value".
class BaseEditor {
  public:
    virtual ~BaseEditor() = default;

    virtual EventData get_data() = 0;
    // Never given std::monostate.
    virtual void set_data(const EventData& value) = 0;
    // Back to the page's empty state.
    virtual void clear_data() = 0;
    // The window to focus when the page holds a refused entry.
    virtual wxWindow& focus_window() = 0;

  protected:
    explicit BaseEditor(const EditorFields& editor) : editor_(editor) {}
    const EditorFields& editor_;
};

}  // namespace chronark
