#pragma once

#include "calendar/generic/timetype/strips/stripmonth.h"

namespace chronark::bosparanian {

// Strips of one month, labelled by the month's name and year text ("Praios 1000BF",
// major) and by the name alone, the abbreviation "NL" for the Nameless Days (minor).
class StripMonth : public StripMonthBase {
  public:
    StripMonth();

    std::string label(const Time& time, bool major) const override;
};

}  // namespace chronark::bosparanian
