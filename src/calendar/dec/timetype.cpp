/*
 * Gives the number-axis time type its decimal side by turning plain numbers into DecTime, DecDelta
 * and DecStrip objects and lengths back into text.
 */
#include "calendar/dec/timetype.h"

#include "calendar/dec/strip.h"
#include "calendar/dec/time.h"
#include "calendar/timevalue.h"

namespace chronark {

std::unique_ptr<TimeType> DecTimeType::fresh_instance() const {
    return std::make_unique<DecTimeType>();
}

std::string DecTimeType::format_delta(const Delta& delta) const {
    // No rounding or unit is added here.
    return delta.number().to_string();
}

Time DecTimeType::time_of(const Number& number) const {
    return DecTime(number);
}

Delta DecTimeType::delta_of(const Number& number) const {
    return DecDelta(number);
}

std::unique_ptr<Strip> DecTimeType::strip_of(const Number& size) const {
    return std::make_unique<DecStrip>(size);
}

}  // namespace chronark
