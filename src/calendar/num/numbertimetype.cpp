/*
 * Implements what axes with plain numbers as times have in common: text, navigation, strips,
 * duplication and duration units. Values are computed as Number and then passed through time_of,
 * delta_of or strip_of, so the concrete axis decides the resulting class. The navigation and
 * duplicate functions can be called after the method that made them has returned, so they share
 * ownership of a fresh instance instead of pointing at this object. Strip choice starts from the
 * displayed length and narrows by pixel width.
 */
#include "calendar/num/numbertimetype.h"

#include "calendar/num/timetext.h"
#include "calendar/strip.h"
#include "calendar/timevalue.h"
#include "canvas/data/timeperiod.h"
#include "canvas/drawing/metrics.h"
#include "general/errors.h"
#include "general/translation.h"

#include <array>
#include <cmath>
#include <utility>

namespace chronark {
namespace {

// Strip sizes stay within the powers of ten that a double holds (10^(e+1) for the major
// strip), whatever the displayed length.
constexpr int kLowestExponent = -300;
constexpr int kHighestExponent = 300;

// Matched by index with the labels of get_duration_types, so the two lists must keep the same
// order and length.
constexpr std::array<std::int64_t, 5> kDivisors = {1, 10, 100, 1000, 10000};

// 10^k: whole while it fits 64 bits, real below 1 and beyond.
Number power_of_ten(int k) {
    // 10^18 is the largest power of ten that fits a signed 64-bit integer; one more pass of the
    // loop would overflow.
    if (k >= 0 && k <= 18) {
        std::int64_t value = 1;
        for (int i = 0; i < k; ++i) {
            value *= 10;
        }
        return Number(value);
    }
    return Number(std::pow(10.0, k));
}

// The exponent of the minor strip before it is narrowed: the number of decimal digits of
// the displayed length, counted as truncate(ln L / ln 10) + 1 (for L = 1000 the quotient
// falls just below 3). A length that is not positive and finite gives 0.
int starting_exponent(const TimePeriod& period) {
    const double length =
        period.end_time().number().to_double() - period.start_time().number().to_double();
    // Two finite ends can lie so far apart that their difference overflows to infinity.
    if (!(length > 0) || !std::isfinite(length)) {
        return 0;
    }
    // Length 250 gives trunc(2.39) + 1 = 3. Length 0.05 gives trunc(-1.30) + 1 = 0, because trunc
    // rounds toward zero.
    const double exponent = std::trunc(std::log(length) / std::log(10.0)) + 1;
    return static_cast<int>(std::clamp<double>(exponent, kLowestExponent, kHighestExponent));
}

// A fresh instance of the axis, kept by the navigation and duplicate steps.
std::shared_ptr<const NumberAxisTimeType> own_instance(const NumberAxisTimeType& time_type) {
    // The cast is unchecked: an axis must return a NumberAxisTimeType from fresh_instance.
    // Ownership passes from the unique_ptr to the shared_ptr.
    return std::shared_ptr<const NumberAxisTimeType>(
        static_cast<const NumberAxisTimeType*>(time_type.fresh_instance().release()));
}

// wxWidgets menus read the text after the tab as the shortcut key, so only the label goes through
// translation.
std::string with_shortcut(const char* label, const char* shortcut) {
    return tr(label) + "\t" + shortcut;
}

}  // namespace

void NumberAxisTimeType::append_time_string(const Time& time, std::string& text) const {
    text += time.number().to_string();
}

Time NumberAxisTimeType::parse_time(std::string_view text) const {
    return time_of(parse_number_text(text));
}

NavigationTable NumberAxisTimeType::get_navigation_functions() const {
    const std::shared_ptr<const NumberAxisTimeType> self = own_instance(*this);
    const NavigationFunction go_to_zero = [self](NavigationHost&, const TimePeriod&,
                                                 const NavigationCallback& navigate) {
        const Time zero = self->time_of(Number(0));
        navigate([zero](const TimePeriod& period) { return period.center(zero); });
    };
    const NavigationFunction go_to_time = [self](NavigationHost& host, const TimePeriod& current,
                                                 const NavigationCallback& navigate) {
        // The temporary time type lives until this modal call returns. The handler holds its own
        // copy of navigate, and the editor opens on the middle of the displayed period.
        host.open_time_editor_dialog(
            *self->fresh_instance(), current.mean_time(),
            [navigate](const Time& time) {
                navigate([time](const TimePeriod& period) { return period.center(time); });
            },
            tr("Go to Time"));
    };
    const auto move_by = [](int direction) -> NavigationFunction {
        return [direction](NavigationHost&, const TimePeriod& current,
                           const NavigationCallback& navigate) {
            // The signed displayed length is the step: with 20 to 50 shown, Backward moves by 20 -
            // 50 = -30 and Forward by 30.
            const Delta delta = direction < 0 ? current.start_time() - current.end_time()
                                              : current.end_time() - current.start_time();
            navigate([delta](const TimePeriod& period) { return period.move_delta(delta); });
        };
    };
    return {
        {with_shortcut(tr_noop("Go to &Zero"), "Ctrl+Z"), go_to_zero},
        {with_shortcut(tr_noop("Go to &Time"), "Ctrl+T"), go_to_time},
        {kNavigationSeparatorLabel, nullptr},
        {with_shortcut(tr_noop("Backward"), "PgUp"), move_by(-1)},
        {with_shortcut(tr_noop("Forward"), "PgDn"), move_by(1)},
    };
}

std::string NumberAxisTimeType::format_period(const TimePeriod& period) const {
    const std::string start = time_string(period.start_time());
    if (!period.is_period()) {
        return start;
    }
    return fill("%s to %s", {start, time_string(period.end_time())});
}

StripPair NumberAxisTimeType::choose_strip(const Metrics& metrics, WeekStart) const {
    int exponent = starting_exponent(metrics.time_period());
    const Time zero = time_of(Number(0));
    // Narrows while the next smaller power is still wider than 30 pixels. With length 100 over
    // 1000 pixels the start is 3; 10^2 is 1000 pixels and 10^1 is 100, so the exponent drops to 1,
    // where 10^0 at 10 pixels ends the loop. Minor strips are then 10 and major strips 100. A
    // positive start goes no lower than 0, while a negative one can continue to kLowestExponent.
    while (exponent != 0 && exponent > kLowestExponent &&
           metrics.calc_exact_width(TimePeriod(zero, time_of(power_of_ten(exponent - 1)))) > 30) {
        --exponent;
    }
    return {strip_of(power_of_ten(exponent + 1)), strip_of(power_of_ten(exponent))};
}

TimePeriod NumberAxisTimeType::get_default_time_period() const {
    return time_period_center(time_of(Number(0)), delta_of(Number(100)));
}

Time NumberAxisTimeType::now() const {
    return time_of(Number(0));
}

// The message spells out the limit, so the number in the text and the delta must change together.
std::pair<Delta, std::string> NumberAxisTimeType::get_min_zoom_delta() const {
    return {delta_of(Number(5)), tr("Can't zoom deeper than 5")};
}

std::vector<DuplicateStep> NumberAxisTimeType::get_duplicate_functions() const {
    const std::shared_ptr<const NumberAxisTimeType> self = own_instance(*this);
    // The helper borrows self by reference because it is used only inside this method; the
    // function it returns copies the shared_ptr and so keeps the axis alive.
    const auto step = [&self](std::int64_t factor) -> DuplicateFunction {
        return [self, factor](const TimePeriod& period, std::int64_t count) {
            // Count 3 with factor 10 moves the period by 30, and a negative count moves it back.
            // The optional is filled in every case, and a product beyond 64 bits throws
            // ValueError.
            return std::optional<TimePeriod>(
                period.move_delta(self->delta_of(Number(count) * Number(factor))));
        };
    };
    return {{tr("1-period"), step(1)},
            {tr("10-period"), step(10)},
            {tr("100-period"), step(100)},
            {tr("1000-period"), step(1000)}};
}

std::vector<std::string> NumberAxisTimeType::get_duration_types() const {
    return {DURATION_TYPE_1(), DURATION_TYPE_2(), DURATION_TYPE_3(), DURATION_TYPE_4(),
            DURATION_TYPE_5()};
}

std::int64_t NumberAxisTimeType::get_duration_divisor(std::string_view label, int) const {
    const std::vector<std::string> labels = get_duration_types();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The label must equal the listed text exactly; its position then selects the divisor, so
        // the third label gives 100.
        if (labels[i] == label) {
            return kDivisors[i];
        }
    }
    throw ValueError(fill("Unknown duration type %s", {label}));
}

}  // namespace chronark
