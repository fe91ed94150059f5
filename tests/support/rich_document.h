#pragma once

#include "canvas/data/memorydb/db.h"

#include <functional>
#include <memory>
#include <string>

namespace chronark::testing {

// The time text of step `n` (0 to 20) of a calendar: "2024-05-<n+1> 08:00:00" for the date
// calendars, the number for the numeric and decimal axes.
using TimeTextOfStep = std::function<std::string(int n)>;

std::string date_time_text(int n);

// A document of the calendar that uses every part of the file format: eras (one ending
// today), categories with a parent that stands later in store order, a container with a
// fuzzy and a locked sub-event, a milestone, extra categories, descriptions over several
// lines, texts that need escaping or a blank in front, an empty hyperlink, labels, an alert
// holding semicolons, progress, default colours, an icon, hidden and collapsed categories
// a displayed period and, where the calendar keeps one, a saved now. Every event carries the values
// that reading a file fills in, so that writing it, reading the file and writing again gives the
// same bytes.
std::unique_ptr<MemoryDB> make_rich_document(std::unique_ptr<TimeType> time_type,
                                             const TimeTextOfStep& time_text = date_time_text);

// The bytes of a 2 x 3 PNG image.
std::string small_png();

}  // namespace chronark::testing
