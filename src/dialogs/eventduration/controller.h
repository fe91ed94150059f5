#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/immutable.h"
#include "dialogs/eventduration/eventdurationview.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace chronark {

class Config;
class MemoryDB;

// "All Categories", translated: the first entry of the category choice.
std::string all_categories();

// The logic of the measure-duration dialog: adds up the durations of the document's
// events, of one category and its subcategories when one is chosen and only within the
// limits that are switched on, and shows the sum in the chosen unit and decimals at every
// change, copying it to the clipboard when asked. It changes nothing in the document.
class EventsDurationController {
  public:
    using Clock = std::function<Time()>;

    // Without a clock, "now" is the document calendar's.
    EventsDurationController(EventDurationView& view, TextClipboard& clipboard, Clock now = {})
        : view_(view), clipboard_(clipboard), now_(std::move(now)) {}

    // The document and settings must outlive the controller. A preferred name that no
    // category has leaves "All Categories".
    void on_init(MemoryDB& db, const Config& config,
                 const std::optional<std::string>& preferred_category);
    void recalculate();
    void on_use_start_period();
    void on_use_end_period();
    void on_copy();

  private:
    std::optional<std::string> chosen_category_name() const;

    EventDurationView& view_;
    TextClipboard& clipboard_;
    Clock now_;
    MemoryDB* db_ = nullptr;
    const Config* config_ = nullptr;
    // The category of each entry of the choice; none for "All Categories".
    std::vector<std::optional<Id>> category_ids_;
};

}  // namespace chronark
