#pragma once

#include "calendar/timetype.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace chronark {

// One kind of new document that the new-chronark dialog offers: its label, the text shown
// beside the list, and what it creates.
struct NewChronarkKind {
    std::string text;
    std::string description;
    // Makes the new document's calendar; empty for the directory kind, which shows a
    // folder instead of creating a file.
    std::function<std::unique_ptr<TimeType>()> timetype;

    bool is_directory() const { return !timetype; }
};

// The seven kinds in list order, their texts translated now.
std::vector<NewChronarkKind> new_chronark_kinds();

}  // namespace chronark
