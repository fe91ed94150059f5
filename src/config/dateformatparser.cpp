/*
 * Checks a date pattern such as "yyyy-mm-dd" and splits it into year, month and day regions with
 * the separators between them. The work is done on two texts: the lower-cased pattern gives the
 * positions, while a working copy loses its placeholders one by one until only the separators are
 * left. A parse must have succeeded before the separators, the order or the month style are asked
 * for; until then those calls throw a logic_error.
 */
#include "config/dateformatparser.h"

#include "config/asciitext.h"
#include "general/errors.h"
#include "general/translation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace chronark {

namespace {

bool is_placeholder_letter(char c) {
    return c == 'y' || c == 'm' || c == 'd';
}

// Removes the first placeholder from the working copy and answers its region, placed where
// the placeholder first stands in the lower-cased pattern. Removing one placeholder can
// join letters into another one ("myyyym"), so the pattern may not hold it at all.
std::optional<DatePatternRegion> take_placeholder(std::string& working, const std::string& lower,
                                                  std::string_view placeholder,
                                                  std::string_view type) {
    const auto in_working = working.find(placeholder);
    const auto in_pattern = lower.find(placeholder);
    if (in_working == std::string::npos || in_pattern == std::string::npos) {
        return std::nullopt;
    }
    working.erase(in_working, placeholder.size());
    return DatePatternRegion{in_pattern, placeholder.size(), {}, type};
}

std::optional<std::vector<DatePatternRegion>> regions_of(std::string_view pattern) {
    // Looks at the pattern as given, before lower-casing, so "yyyy-MM-dd" passes and "YYYY-mm-dd"
    // doesn't. It also rules out separators at either end.
    if (pattern.empty() || !is_placeholder_letter(pattern.front()) ||
        !is_placeholder_letter(pattern.back())) {
        return std::nullopt;
    }
    const std::string lower = ascii_lower(pattern);
    std::string working = lower;

    const auto year = take_placeholder(working, lower, "yyyy", GenericDateFormatter::YEAR);
    if (!year) {
        return std::nullopt;
    }
    // The long form goes first, since "mm" is also found in "mmm" and would leave a stray "m"
    // behind.
    auto month = working.find("mmm") != std::string::npos
                     ? take_placeholder(working, lower, "mmm", GenericDateFormatter::MONTH)
                     : take_placeholder(working, lower, "mm", GenericDateFormatter::MONTH);
    if (!month) {
        return std::nullopt;
    }
    const auto day = take_placeholder(working, lower, "dd", GenericDateFormatter::DAY);
    // A letter still left is a second placeholder or part of a separator, and either makes the
    // pattern invalid.
    if (!day || working.find_first_of("ymd") != std::string::npos) {
        return std::nullopt;
    }

    std::vector<DatePatternRegion> regions = {*year, *month, *day};
    std::sort(regions.begin(), regions.end(),
              [](const auto& a, const auto& b) { return a.start < b.start; });
    // The positions come from the full pattern but the cut is made in the working copy, so they
    // are checked against each other: the unsigned difference must not wrap, and substr throws
    // when it starts past the end.
    if (regions[1].start < regions[0].length ||
        regions[1].start - regions[0].length > working.size()) {
        return std::nullopt;
    }
    // The first region starts the pattern, so the gap up to the second is the first separator. In
    // "dd. mmm yyyy" the regions start at 0, 4 and 8; 4 - 2 = 2 characters of the remaining three
    // go to the first separator, and the last one to the second.
    const auto first_length = regions[1].start - regions[0].length;
    regions[1].separator = working.substr(0, first_length);
    regions[2].separator = working.substr(first_length);
    if (regions[1].separator.empty() || regions[2].separator.empty()) {
        return std::nullopt;
    }
    return regions;
}

int position_of(const std::vector<DatePatternRegion>& regions, std::string_view type) {
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].type == type) {
            return static_cast<int>(i);
        }
    }
    throw std::logic_error("date pattern without a region of each type");
}

}  // namespace

DateFormatParser& DateFormatParser::parse(std::string_view pattern) {
    auto regions = regions_of(pattern);
    if (!regions) {
        throw ValueError("");
    }
    // Replaced only after success, so a refused pattern leaves the earlier regions in place.
    regions_ = *std::move(regions);
    return *this;
}

// A valid pattern is also stored, as if by parse; use a separate parser to test a text without
// losing the current one.
bool DateFormatParser::is_valid(std::string_view pattern) {
    try {
        parse(pattern);
        return true;
    } catch (const ValueError&) {
        return false;
    }
}

std::pair<std::string, std::string> DateFormatParser::get_separators() const {
    // Each region carries the separator in front of it, so the first has none.
    return {regions()[1].separator, regions()[2].separator};
}

std::array<int, 3> DateFormatParser::get_region_order() const {
    // The places of year, month and day in the pattern, counted from 0: "dd/mm/yyyy" gives 2, 1,
    // 0.
    return {position_of(regions(), GenericDateFormatter::YEAR),
            position_of(regions(), GenericDateFormatter::MONTH),
            position_of(regions(), GenericDateFormatter::DAY)};
}

bool DateFormatParser::use_abbreviated_month_names() const {
    return regions()[static_cast<std::size_t>(position_of(regions(), GenericDateFormatter::MONTH))]
               .length == 3;
}

const std::string& DateFormatParser::get_error_text() {
    // Translated once, on first use, after the catalogues are installed.
    static const std::string text =
        tr("Invalid Date Format:\n"
           "\n"
           "The format should contain\n"
           "    one year placeholder  = yyyy\n"
           "    one month placeholder = mmm or mm\n"
           "    one day placeholder   = dd\n"
           "    two placeholders for separators between year, month and day\n"
           "\n"
           "Separators can't contain the letters y, m or d\n"
           "\n"
           "Example of valid formats:\n"
           "    yyyy-mm-dd\n"
           "    dd/mm/yyyy\n"
           "    mmm/dd-yyyy\n"
           "        ");
    return text;
}

const std::vector<DatePatternRegion>& DateFormatParser::regions() const {
    // A successful parse stores exactly three regions, so past this check the callers may index up
    // to 2.
    if (regions_.empty()) {
        throw std::logic_error("no date pattern parsed yet");
    }
    return regions_;
}

}  // namespace chronark
