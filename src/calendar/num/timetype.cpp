/*
 * Ties the shared number-axis behaviour to the numeric classes and writes lengths without a
 * fraction.
 */
#include "calendar/num/timetype.h"

#include "calendar/num/strip.h"
#include "calendar/num/time.h"
#include "calendar/timevalue.h"

#include <charconv>
#include <cmath>

namespace chronark {

std::unique_ptr<TimeType> NumTimeType::fresh_instance() const {
    return std::make_unique<NumTimeType>();
}

std::string NumTimeType::format_delta(const Delta& delta) const {
    const Number& number = delta.number();
    if (number.is_whole()) {
        return number.to_string();
    }
    // Beyond 2^53 every double is whole; its shortest fixed text is its digits.
    const double whole = std::trunc(number.to_double());
    // A length of -0.4 truncates to negative zero, which would otherwise print as "-0".
    if (whole == 0) {
        return "0";
    }
    // The largest double has 309 digits before the point, 310 characters with a sign, so the
    // conversion cannot run out of room.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

Time NumTimeType::time_of(const Number& number) const {
    return NumTime(number);
}

Delta NumTimeType::delta_of(const Number& number) const {
    return NumDelta(number);
}

std::unique_ptr<Strip> NumTimeType::strip_of(const Number& size) const {
    return std::make_unique<NumStrip>(size);
}

}  // namespace chronark
