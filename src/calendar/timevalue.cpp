/*
 * Implements Delta and Time as wrappers that forward to the one calendar class held in their
 * variant. Operations on one value visit that alternative, and those limited to julian days or to
 * numbers raise a TypeError for the other group. Operations on two values pass through
 * same_calendar, which compares variant indexes before it calls the calendar's own operator.
 * Construction runs the other way, from a TimeKind to the alternative at that index, so the enum
 * and the variant lists must keep the same order.
 */
#include "calendar/timevalue.h"

#include "general/errors.h"
#include "general/translation.h"

namespace chronark {
namespace {

// Defined by exclusion: a calendar class added to the variants counts as julian unless it is named
// here, and must then offer the julian-day members used below.
template <class T>
constexpr bool is_julian_value = !std::is_same_v<T, NumTime> && !std::is_same_v<T, DecTime> &&
                                 !std::is_same_v<T, NumDelta> && !std::is_same_v<T, DecDelta>;

// Being noreturn lets the branches that call it leave out a return value.
[[noreturn]] void throw_not_julian(const std::string& value) {
    throw TypeError(value + " has no julian day");
}

[[noreturn]] void throw_not_number(const std::string& value) {
    throw TypeError(value + " is not a number");
}

// Left undefined, so using it with something other than a std::variant fails to compile.
template <class T, class V>
struct index_in;

template <class T, class... Ts>
struct index_in<T, std::variant<Ts...>> {
    // The fold counts mismatches and && stops it at the first match. For CopticTime in
    // Time::Variant, GregorianTime raises the index to 1 and the next type matches, giving 1. A
    // type that is absent would give the number of alternatives.
    static constexpr std::size_t value = [] {
        std::size_t index = 0;
        ((std::is_same_v<T, Ts> ? false : (++index, true)) && ...);
        return index;
    }();
};

template <class V>
std::string variant_debug_text(const V& value) {
    return std::visit([](const auto& alternative) { return alternative.debug_text(); }, value);
}

// f of the alternative of a julian-day calendar; a TypeError on the numeric axes.
template <class Result, class V, class F>
Result on_julian(const V& value, F f) {
    return std::visit(
        [&](const auto& alternative) -> Result {
            // The choice has to be made at compile time: f is then not instantiated for the
            // numeric classes, which need not have the julian-day members it calls.
            if constexpr (is_julian_value<std::decay_t<decltype(alternative)>>) {
                return f(alternative);
            } else {
                throw_not_julian(alternative.debug_text());
            }
        },
        value);
}

// The number of a numeric or decimal alternative; a TypeError for the julian-day ones.
template <class V>
const Number& number_of(const V& value) {
    // Hands out a reference obtained from the held alternative, so the explicit return type
    // matters; without it the lambda would return a copy.
    return std::visit(
        [&](const auto& alternative) -> const Number& {
            if constexpr (is_julian_value<std::decay_t<decltype(alternative)>>) {
                throw_not_number(alternative.debug_text());
            } else {
                return alternative.value();
            }
        },
        value);
}

// Calls f on the alternatives of a and b when they are of one calendar (the same index,
// which pairs each time with its delta class); a TypeError otherwise.
template <class Result, class A, class B, class F>
Result same_calendar(const A& a, const B& b, F f) {
    // This check must come first, as the visit below relies on equal indexes.
    if (a.index() != b.index()) {
        throw TypeError(mixed_calendars_message(variant_debug_text(a), variant_debug_text(b)));
    }
    return std::visit(
        [&](const auto& x) -> Result {
            constexpr std::size_t index = index_in<std::decay_t<decltype(x)>, A>::value;
            // Visiting a alone is enough, since its index also fixes the type in b: a CopticTime
            // at index 1 pairs with the CopticDelta at index 1. Equal indexes mean get_if cannot
            // return null here.
            return f(x, *std::get_if<index>(&b));
        },
        a);
}

// Turns a runtime index into a compile-time type by trying one alternative after another. Index 1
// fails at I = 0, then builds the second alternative at I = 1. The index of a numeric class
// matches nothing, so the recursion runs off the end and throws.
template <class Variant, std::size_t I = 0>
Variant julian_alternative(std::size_t index, const BigInt& julian_day, int seconds) {
    if constexpr (I < std::variant_size_v<Variant>) {
        using T = std::variant_alternative_t<I, Variant>;
        if constexpr (is_julian_value<T>) {
            if (index == I) {
                // Tells deltas from times by the presence of from_seconds. For a delta the
                // julian_day argument carries its total seconds and the seconds argument is
                // ignored.
                if constexpr (requires { T::from_seconds(julian_day); }) {
                    return T::from_seconds(julian_day);
                } else {
                    return T(julian_day, seconds);
                }
            }
        }
        return julian_alternative<Variant, I + 1>(index, julian_day, seconds);
    } else {
        throw TypeError("the numeric and decimal axes have no julian days");
    }
}

// The same walk over the alternatives as julian_alternative, with the numeric classes again
// falling through to the throw.
template <class Variant, std::size_t I = 0>
Variant bound_alternative(std::size_t index, bool minimum) {
    if constexpr (I < std::variant_size_v<Variant>) {
        using T = std::variant_alternative_t<I, Variant>;
        if constexpr (is_julian_value<T>) {
            if (index == I) {
                return minimum ? T::min() : T::max();
            }
        }
        return bound_alternative<Variant, I + 1>(index, minimum);
    } else {
        throw TypeError("the numeric and decimal axes have no bounds");
    }
}

}  // namespace

std::string mixed_calendars_message(std::string_view left, std::string_view right) {
    return fill("Can not combine %s with %s: they are of different calendars", {left, right});
}

// ---- Delta

Delta Delta::from_seconds(TimeKind kind, const BigInt& seconds) {
    // The kind's numeric value is used directly as the variant index. The trailing 0 is a filler
    // that the delta branch does not read.
    return Delta(julian_alternative<Variant>(static_cast<std::size_t>(kind), seconds, 0));
}

// BigInt arithmetic keeps large day counts from overflowing.
Delta Delta::from_days(TimeKind kind, const BigInt& days) {
    return from_seconds(kind, days * SECONDS_IN_DAY);
}

// The lambda names its reference return type, since a deduced one would be a temporary copy and
// leave the result dangling.
const BigInt& Delta::seconds() const {
    return on_julian<const BigInt&>(value_,
                                    [](const auto& v) -> const BigInt& { return v.seconds(); });
}

const Number& Delta::number() const {
    return number_of(value_);
}

// Rounds down, not towards zero: a delta of -1 second is day -1, hour 23, minute 59.
BigInt Delta::get_days() const {
    return floor_div(seconds(), SECONDS_IN_DAY);
}

// The hour within the day, not the total: 93784 seconds hold 26 full hours, which leaves 2. The
// remainder lies between 0 and 23, so it fits an int.
int Delta::get_hours() const {
    return static_cast<int>(floor_mod(floor_div(seconds(), 3600), 24).to_int64());
}

// The minute within the hour: 93784 seconds hold 1563 full minutes, which leaves 3.
int Delta::get_minutes() const {
    return static_cast<int>(floor_mod(floor_div(seconds(), 60), 60).to_int64());
}

// Unlike seconds() and number(), this accepts both groups of calendars, so callers need not check
// the kind first.
bool Delta::is_zero() const {
    return std::visit(
        [](const auto& delta) {
            if constexpr (is_julian_value<std::decay_t<decltype(delta)>>) {
                return delta.seconds().sign() == 0;
            } else {
                return delta.value().is_zero();
            }
        },
        value_);
}

std::string Delta::debug_text() const {
    return std::visit([](const auto& delta) { return delta.debug_text(); }, value_);
}

Delta operator-(const Delta& a, const Delta& b) {
    return same_calendar<Delta>(a.value_, b.value_,
                                [](const auto& x, const auto& y) { return Delta(x - y); });
}

Delta operator-(const Delta& delta) {
    return std::visit([](const auto& d) { return Delta(-d); }, delta.value_);
}

// One operand is a plain number, so there is no second calendar to compare and a visit of the
// delta is enough.
Delta operator*(const Delta& delta, const Number& factor) {
    return std::visit([&](const auto& d) { return Delta(d * factor); }, delta.value_);
}

Delta operator/(const Delta& delta, const Number& divisor) {
    return std::visit([&](const auto& d) { return Delta(d / divisor); }, delta.value_);
}

// The result is a bare ratio without a calendar, yet both deltas must still share one.
double operator/(const Delta& a, const Delta& b) {
    return same_calendar<double>(a.value_, b.value_,
                                 [](const auto& x, const auto& y) { return x / y; });
}

// The declared return type brings the orderings of the different calendar classes to one common
// type, which std::visit requires.
std::weak_ordering operator<=>(const Delta& a, const Delta& b) {
    return same_calendar<std::weak_ordering>(
        a.value_, b.value_,
        [](const auto& x, const auto& y) -> std::weak_ordering { return x <=> y; });
}

// ---- Time

Time Time::from_julian_day(TimeKind kind, const BigInt& julian_day, int seconds) {
    return Time(julian_alternative<Variant>(static_cast<std::size_t>(kind), julian_day, seconds));
}

// The flag selects the lower bound; max() passes false to the same helper.
Time Time::min(TimeKind kind) {
    return Time(bound_alternative<Variant>(static_cast<std::size_t>(kind), true));
}

Time Time::max(TimeKind kind) {
    return Time(bound_alternative<Variant>(static_cast<std::size_t>(kind), false));
}

const BigInt& Time::julian_day() const {
    return on_julian<const BigInt&>(value_,
                                    [](const auto& v) -> const BigInt& { return v.julian_day(); });
}

int Time::seconds() const {
    return on_julian<int>(value_, [](const auto& v) -> int { return v.seconds(); });
}

std::tuple<int, int, int> Time::get_time_of_day() const {
    return on_julian<std::tuple<int, int, int>>(
        value_, [](const auto& v) -> std::tuple<int, int, int> { return v.get_time_of_day(); });
}

int Time::day_of_week() const {
    return on_julian<int>(value_, [](const auto& v) -> int { return v.day_of_week(); });
}

bool Time::is_weekend_day() const {
    return on_julian<bool>(value_, [](const auto& v) -> bool { return v.is_weekend_day(); });
}

// The counterpart of julian_day(): it works for the numeric and decimal axes and throws for the
// rest.
const Number& Time::number() const {
    return number_of(value_);
}

std::string Time::debug_text() const {
    return std::visit([](const auto& time) { return time.debug_text(); }, value_);
}

std::string Time::to_str() const {
    return std::visit([](const auto& time) { return time.to_str(); }, value_);
}

// The delta is read through its public variant() because this operator is a friend of Time but not
// of Delta. The index check pairs each time class with its own delta class.
Time operator+(const Time& time, const Delta& delta) {
    return same_calendar<Time>(time.value_, delta.variant(),
                               [](const auto& t, const auto& d) { return Time(t + d); });
}

Time operator-(const Time& time, const Delta& delta) {
    return same_calendar<Time>(time.value_, delta.variant(),
                               [](const auto& t, const auto& d) { return Time(t - d); });
}

// Subtracting two times leaves the Time type: the calendar's difference is wrapped as a Delta of
// that calendar.
Delta operator-(const Time& a, const Time& b) {
    return same_calendar<Delta>(a.value_, b.value_,
                                [](const auto& x, const auto& y) { return Delta(x - y); });
}

// The inline operator<=> comes here when julian_order gives nothing. That leaves two values of one
// numeric axis, which are compared, or values of two calendars, for which same_calendar throws.
std::weak_ordering Time::order_of_variants(const Time& a, const Time& b) {
    return same_calendar<std::weak_ordering>(
        a.value_, b.value_,
        [](const auto& x, const auto& y) -> std::weak_ordering { return x <=> y; });
}

}  // namespace chronark
