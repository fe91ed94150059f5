#pragma once

#include "calendar/generic/dateformatter.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chronark {

// One region of a date pattern: where its placeholder starts in the pattern, its length
// (4 for the year, 3 or 2 for the month, 2 for the day), the text before it (empty for
// the first region) and its type (the formatter's region types).
struct DatePatternRegion {
    std::size_t start = 0;
    std::size_t length = 0;
    std::string separator;
    std::string_view type = GenericDateFormatter::YEAR;
};

// Checks a date pattern such as "yyyy-mm-dd" and splits it into its three regions, their
// order, the two separators and the month form. It keeps the regions of the last pattern
// that parsed; the getters need one.
class DateFormatParser {
  public:
    // Keeps the pattern's regions; fails with a ValueError without message for an invalid
    // pattern and then keeps the previous ones.
    DateFormatParser& parse(std::string_view pattern);
    bool is_valid(std::string_view pattern);

    // The separators before the second and before the third region.
    std::pair<std::string, std::string> get_separators() const;
    // The positions (0, 1 or 2) of the year, month and day regions.
    std::array<int, 3> get_region_order() const;
    bool use_abbreviated_month_names() const;

    // The help text of the date-format dialog for an invalid pattern.
    static const std::string& get_error_text();

  private:
    const std::vector<DatePatternRegion>& regions() const;

    std::vector<DatePatternRegion> regions_;
};

}  // namespace chronark
