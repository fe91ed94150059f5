#pragma once

#include "general/bigint.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace chronark {

// The text of a date picker's date field in the user's region order, separators and
// month form, and the reading of such a text back. It tells the field which region the
// cursor stands in and where the next or previous region lies. Positions and lengths
// count characters (code points of the UTF-8 text), not bytes. Each date calendar
// derives its formatter and supplies the month names, month lengths and year rules.
// `format` and `parse` change nothing; a failing setter keeps the previous settings.
class GenericDateFormatter {
  public:
    // Region types, shared with the date-format parser and the date pickers.
    static constexpr std::string_view YEAR = "YEAR";
    static constexpr std::string_view MONTH = "MONTH";
    static constexpr std::string_view DAY = "DAY";

    // (start, length) of a region of a date text.
    using Region = std::pair<int, int>;
    // The three region texts in text order (positions 0, 1 and 2).
    using RegionTexts = std::array<std::string, 3>;

    explicit GenericDateFormatter(int max_months = 12);
    virtual ~GenericDateFormatter() = default;

    void use_abbreviated_name_for_month(bool flag);
    // ValueError "Can not set empty separator." when either is empty.
    void set_separators(std::string_view first, std::string_view second);
    // The positions of the three regions; ValueError "Invalid region order. Must be a
    // combination of 0, 1, and 2." unless they are 0, 1 and 2 in some order.
    void set_region_order(int year, int month, int day);
    // An empty default text becomes "2022", "12" or "31".
    void set_defaults(bool use_default_values, std::string_view year, std::string_view month,
                      std::string_view day);

    // (date text, BC flag).
    std::pair<std::string, bool> format(const BigInt& year, int month, int day) const;
    // The date text of the default year, month and day (the date field's sizing sample);
    // ValueError when a default text is not a whole number.
    std::string format_sample_date() const;
    // (year, month, day) of a date text; ValueError "Invalid month", "Invalid day", the
    // calendar's month-name error or the whole-number reader's error.
    std::tuple<BigInt, int, int> parse(std::string_view date_text, bool is_bc) const;

    std::string_view get_region_type(std::string_view date_text, int cursor) const;
    std::optional<Region> get_next_region(std::string_view date_text, int cursor) const;
    std::optional<Region> get_previous_region(std::string_view date_text, int cursor) const;

    // The default-filling step of parse: all regions empty takes the whole text into
    // region 0; then each empty region takes the default of its kind.
    void set_default_regions(RegionTexts& regions, std::string_view text) const;
    void set_default_for_region(RegionTexts& regions, int index) const;

    virtual std::string abbreviated_name_of_month(int month) const = 0;
    // The month whose abbreviated name equals the text; otherwise the calendar's rule (a
    // ValueError, or month 13 for the Bosparanian calendar).
    virtual int month_of_abbreviated_name(std::string_view text) const = 0;
    virtual int days_in_month(const BigInt& year, int month) const = 0;

  protected:
    // Whether a year is written as a BC year: years 0 and below.
    virtual bool is_bc(const BigInt& year) const;
    // Whether a leading minus is the sign of the year: no.
    virtual bool accept_negative_dates() const;
    // 1 − year for a BC year, else the year, zero-padded to at least four digits.
    virtual std::string format_year(const BigInt& year) const;

  private:
    bool negative_year(std::string_view date_text) const;
    RegionTexts split_plain(std::string_view text) const;
    // The three regions; the minus of a negative year belongs to region 0.
    RegionTexts split(std::string_view date_text) const;
    // Start and end (in characters) of the three regions of a date text.
    std::array<std::pair<int, int>, 3> region_bounds(std::string_view date_text) const;
    int region_under_cursor(std::string_view date_text, int cursor) const;
    std::string_view type_at(int position) const;

    int max_months_;
    bool use_abbreviated_month_names_ = false;
    std::string first_separator_ = "-";
    std::string second_separator_ = "-";
    int year_position_ = 0;
    int month_position_ = 1;
    int day_position_ = 2;
    bool use_default_values_ = false;
    std::string default_year_ = "2022";
    std::string default_month_ = "12";
    std::string default_day_ = "31";
};

}  // namespace chronark
