/*
 * Writes a date as three regions joined by two separators and reads such a text back into year,
 * month and day. The position members decide which region holds which part, so format, parse and
 * get_region_type index through them. Parsing splits the text, fills empty regions if defaults are
 * switched on, then converts the year, the month and the day in that order. The cursor queries
 * split the text the same way but work on character bounds and fill in no defaults.
 */
#include "calendar/generic/dateformatter.h"

#include "general/errors.h"
#include "general/translation.h"
#include "utils/text.h"

#include <algorithm>

namespace chronark {
namespace {

// The number of characters (code points) of a UTF-8 text.
int character_count(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx; counting the others counts each code point
    // once, so a two-byte letter is one character.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A decimal whole number with an optional sign and white space around it; the big
// integer's ValueError for any other text or a number out of range.
BigInt read_whole_number(std::string_view text) {
    return BigInt::parse(trim(text));
}

// A small whole number (a month or a day); anything outside int reads as 0, which no
// calendar accepts.
int read_small_number(std::string_view text) {
    const BigInt value = read_whole_number(text);
    // The fits_int64 test guards the to_int64 calls, and the cap keeps the cast to int exact. 31
    // stays 31, while -3 and 2000000 become 0.
    return value.fits_int64() && value.to_int64() >= 0 && value.to_int64() <= 1'000'000
               ? static_cast<int>(value.to_int64())
               : 0;
}

std::string two_digits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

GenericDateFormatter::GenericDateFormatter(int max_months) : max_months_(max_months) {}

void GenericDateFormatter::use_abbreviated_name_for_month(bool flag) {
    use_abbreviated_month_names_ = flag;
}

void GenericDateFormatter::set_separators(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty()) {
        throw ValueError(tr("Can not set empty separator."));
    }
    first_separator_ = first;
    second_separator_ = second;
}

void GenericDateFormatter::set_region_order(int year, int month, int day) {
    // A sorted copy equals 0, 1, 2 just for a permutation: 2, 0, 1 passes and 0, 0, 1 is refused.
    // The positions index three-element arrays, so this check also keeps those accesses in range.
    std::array<int, 3> positions = {year, month, day};
    std::sort(positions.begin(), positions.end());
    if (positions != std::array<int, 3>{0, 1, 2}) {
        throw ValueError(tr("Invalid region order. Must be a combination of 0, 1, and 2."));
    }
    year_position_ = year;
    month_position_ = month;
    day_position_ = day;
}

void GenericDateFormatter::set_defaults(bool use_default_values, std::string_view year,
                                        std::string_view month, std::string_view day) {
    use_default_values_ = use_default_values;
    default_year_ = year.empty() ? "2022" : std::string(year);
    default_month_ = month.empty() ? "12" : std::string(month);
    default_day_ = day.empty() ? "31" : std::string(day);
}

std::pair<std::string, bool> GenericDateFormatter::format(const BigInt& year, int month,
                                                          int day) const {
    RegionTexts regions;
    regions[static_cast<std::size_t>(year_position_)] = format_year(year);
    regions[static_cast<std::size_t>(month_position_)] =
        use_abbreviated_month_names_ ? abbreviated_name_of_month(month) : two_digits(month);
    regions[static_cast<std::size_t>(day_position_)] = two_digits(day);
    // The text drops the sign of a BC year, so the flag must travel with it: with the base rules
    // year -43 gives 0044 and true.
    return {regions[0] + first_separator_ + regions[1] + second_separator_ + regions[2],
            is_bc(year)};
}

std::string GenericDateFormatter::format_sample_date() const {
    return format(read_whole_number(default_year_), read_small_number(default_month_),
                  read_small_number(default_day_))
        .first;
}

std::tuple<BigInt, int, int> GenericDateFormatter::parse(std::string_view date_text,
                                                         bool is_bc) const {
    // The sign is cut off before splitting and put back on the year below, since a minus that is
    // also a separator would otherwise end region 0 at once.
    const bool negative = negative_year(date_text);
    const std::string_view text = negative ? trim(date_text).substr(1) : date_text;
    RegionTexts regions = split_plain(text);
    if (use_default_values_) {
        set_default_regions(regions, text);
    }

    BigInt year = read_whole_number(regions[static_cast<std::size_t>(year_position_)]);
    // Written BC years count from 1 and stored years go down from 0, so 1 BC becomes 0 and 44 BC
    // becomes -43.
    if (is_bc) {
        year = BigInt(1) - year;
    }
    if (negative) {
        year = -year;
    }

    const std::string& month_text = regions[static_cast<std::size_t>(month_position_)];
    int month = 0;
    if (use_abbreviated_month_names_) {
        month = month_of_abbreviated_name(month_text);
    } else {
        month = read_small_number(month_text);
        // Numbers outside the range of read_small_number arrive as 0 and are refused here.
        if (month < 1 || month > max_months_) {
            throw ValueError(tr("Invalid month"));
        }
    }

    // The day comes last because its limit depends on the month and on the converted year.
    const int day = read_small_number(regions[static_cast<std::size_t>(day_position_)]);
    if (day < 1 || day > days_in_month(year, month)) {
        throw ValueError(tr("Invalid day"));
    }
    return {year, month, day};
}

std::string_view GenericDateFormatter::get_region_type(std::string_view date_text,
                                                       int cursor) const {
    return type_at(region_under_cursor(date_text, cursor));
}

std::optional<GenericDateFormatter::Region> GenericDateFormatter::get_next_region(
    std::string_view date_text, int cursor) const {
    // Without this test an empty text with the cursor at 0 would report a region starting at 1,
    // beyond its end.
    if (cursor == character_count(date_text)) {
        return std::nullopt;
    }
    const auto bounds = region_bounds(date_text);
    // In 2024-03-15 the regions span 0 to 4, 5 to 7 and 8 to 10: cursor 2 leads to (5, 2) and
    // cursor 5 to (8, 2).
    for (const std::size_t region : {1U, 2U}) {
        const auto [start, end] = bounds[region];
        if (start > cursor) {
            return Region{start, end - start};
        }
    }
    return std::nullopt;
}

std::optional<GenericDateFormatter::Region> GenericDateFormatter::get_previous_region(
    std::string_view date_text, int cursor) const {
    const auto bounds = region_bounds(date_text);
    // The nearer region is tried first. In 2024-03-15 cursor 8 gives (5, 2), while cursor 7, still
    // touching the month, gives (0, 4).
    for (const std::size_t region : {1U, 0U}) {
        const auto [start, end] = bounds[region];
        if (cursor > end) {
            return Region{start, end - start};
        }
    }
    return std::nullopt;
}

void GenericDateFormatter::set_default_regions(RegionTexts& regions, std::string_view text) const {
    // A text without the first separator arrives with its regions empty, so 2024 alone becomes
    // region 0. In year-month-day order with the initial defaults it ends as 2024, 12, 31.
    if (std::all_of(regions.begin(), regions.end(), [](const auto& r) { return r.empty(); })) {
        regions[0] = text;
    }
    for (int index = 0; index < 3; ++index) {
        if (regions[static_cast<std::size_t>(index)].empty()) {
            set_default_for_region(regions, index);
        }
    }
}

void GenericDateFormatter::set_default_for_region(RegionTexts& regions, int index) const {
    const std::string& text = index == year_position_    ? default_year_
                              : index == month_position_ ? default_month_
                                                         : default_day_;
    regions[static_cast<std::size_t>(index)] = text;
}

bool GenericDateFormatter::is_bc(const BigInt& year) const {
    return year <= BigInt(0);
}

bool GenericDateFormatter::accept_negative_dates() const {
    return false;
}

std::string GenericDateFormatter::format_year(const BigInt& year) const {
    std::string text = (is_bc(year) ? BigInt(1) - year : year).to_string();
    // Zeros go behind a minus, which does not count as a digit: 33 becomes 0033, and -5, possible
    // where is_bc is overridden, becomes -0005.
    const bool minus = !text.empty() && text.front() == '-';
    const std::size_t digits = text.size() - (minus ? 1 : 0);
    if (digits < 4) {
        text.insert(minus ? 1 : 0, 4 - digits, '0');
    }
    return text;
}

bool GenericDateFormatter::negative_year(std::string_view date_text) const {
    const std::string_view trimmed = trim(date_text);
    // A leading minus needs special care just when a separator is a minus too; otherwise it stays
    // in region 0 and is read as part of the number.
    return !trimmed.empty() && trimmed.front() == '-' &&
           (first_separator_ == "-" || second_separator_ == "-") && accept_negative_dates();
}

GenericDateFormatter::RegionTexts GenericDateFormatter::split_plain(std::string_view text) const {
    RegionTexts regions;
    const std::size_t first = text.find(first_separator_);
    // Nothing is assigned here, not even region 0; set_default_regions relies on that to spot a
    // text without separators.
    if (first == std::string_view::npos) {
        return regions;
    }
    regions[0] = text.substr(0, first);
    const std::string_view rest = text.substr(first + first_separator_.size());
    const std::size_t second = rest.find(second_separator_);
    if (second == std::string_view::npos) {
        regions[1] = rest;
        return regions;
    }
    regions[1] = rest.substr(0, second);
    regions[2] = rest.substr(second + second_separator_.size());
    return regions;
}

GenericDateFormatter::RegionTexts GenericDateFormatter::split(std::string_view date_text) const {
    if (!negative_year(date_text)) {
        return split_plain(date_text);
    }
    RegionTexts regions = split_plain(trim(date_text).substr(1));
    // Cursor positions count the sign, so it goes back into region 0 and shifts the later bounds
    // by one.
    regions[0].insert(0, "-");
    return regions;
}

std::array<std::pair<int, int>, 3> GenericDateFormatter::region_bounds(
    std::string_view date_text) const {
    const RegionTexts regions = split(date_text);
    const int length0 = character_count(regions[0]);
    const int start1 = length0 + character_count(first_separator_);
    const int end1 = start1 + character_count(regions[1]);
    const int start2 = end1 + character_count(second_separator_);
    const int end2 = start2 + character_count(regions[2]);
    return {{{0, length0}, {start1, end1}, {start2, end2}}};
}

int GenericDateFormatter::region_under_cursor(std::string_view date_text, int cursor) const {
    const auto bounds = region_bounds(date_text);
    // A cursor directly before a separator belongs to the region in front of it: in 2024-03-15
    // cursor 4 is in region 0 and cursor 7 in region 1.
    if (cursor < bounds[1].first) {
        return 0;
    }
    return cursor < bounds[2].first ? 1 : 2;
}

std::string_view GenericDateFormatter::type_at(int position) const {
    if (position == year_position_) {
        return YEAR;
    }
    return position == month_position_ ? MONTH : DAY;
}

}  // namespace chronark
