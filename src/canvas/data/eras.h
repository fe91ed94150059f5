#pragma once

#include "calendar/timevalue.h"
#include "canvas/data/era.h"

#include <functional>
#include <memory>
#include <vector>

namespace chronark {

// The eras of a document prepared for drawing: ordered by start, and cut into pieces that do
// not overlap, where an era that ends today ends at the current time and every overlap of
// two eras is a piece of its own with the mean colour and the joined name. The document
// builds one over fresh era objects for each request; the list shares those objects, and
// the pieces are new copies (same document, no id). Nothing here is stored.
class Eras {
  public:
    // The current time of the document's calendar.
    using Clock = std::function<Time()>;

    // Every era that ends today but starts after now gets its ends-today flag cleared, in
    // the object only.
    explicit Eras(Clock now, std::vector<std::shared_ptr<Era>> eras = {});

    // The eras ordered by start time; equal starts keep their order.
    std::vector<std::shared_ptr<Era>> get_all() const;
    // The pieces for drawing, ordered by start time, without eras of no duration.
    std::vector<std::shared_ptr<Era>> get_all_periods() const;

  private:
    Clock now_;
    std::vector<std::shared_ptr<Era>> eras_;
};

}  // namespace chronark
