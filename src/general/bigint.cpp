#include "general/bigint.h"

#include "general/errors.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace chronark {

using Raw = boost::multiprecision::checked_int256_t;

struct BigInt::Wide {
    Raw value;
};

namespace {

constexpr std::size_t kMaxDigits = 78;  // 2^256 has 78 decimal digits

[[noreturn]] void throw_not_whole(std::string_view text) {
    throw ValueError("not a whole number: '" + std::string(text.substr(0, 80)) + "'");
}

// The int64 a 256-bit number holds, read straight from its limbs when it fits.
std::optional<std::int64_t> fitting_int64(const Raw& value) {
    const auto& backend = value.backend();
    using Limb = std::remove_cvref_t<decltype(*backend.limbs())>;
    if constexpr (sizeof(Limb) == sizeof(std::uint64_t)) {
        if (backend.size() != 1) {
            return std::nullopt;
        }
        const std::uint64_t magnitude = backend.limbs()[0];
        constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
        if (!backend.sign()) {
            return magnitude <= kLargest ? std::optional<std::int64_t>(magnitude) : std::nullopt;
        }
        if (magnitude <= kLargest) {
            return -static_cast<std::int64_t>(magnitude);
        }
        return magnitude == kLargest + 1
                   ? std::optional<std::int64_t>(std::numeric_limits<std::int64_t>::min())
                   : std::nullopt;
    } else {
        if (value < std::numeric_limits<std::int64_t>::min() ||
            value > std::numeric_limits<std::int64_t>::max()) {
            return std::nullopt;
        }
        return value.convert_to<std::int64_t>();
    }
}

}  // namespace

// The only ways from a 256-bit number back to a BigInt: they keep the one form per value.
struct WideAccess {
    static Raw raw(const BigInt& number) {
        return number.wide_ != nullptr ? number.wide_->value : Raw(number.small_);
    }

    static BigInt from_raw(const Raw& value) {
        if (const auto small = fitting_int64(value)) {
            return *small;
        }
        BigInt number;
        number.wide_ = new BigInt::Wide{value};
        return number;
    }

    template <typename Operation>
    static BigInt checked(Operation operation) {
        try {
            return from_raw(operation());
        } catch (const std::overflow_error&) {
            BigInt::throw_out_of_range();
        } catch (const std::range_error&) {
            BigInt::throw_out_of_range();
        }
    }
};

namespace {

Raw raw(const BigInt& number) {
    return WideAccess::raw(number);
}

}  // namespace

BigInt::Wide* BigInt::copy_wide(const Wide& wide) {
    return new Wide(wide);
}

void BigInt::release_wide(Wide* wide) noexcept {
    delete wide;
}

void BigInt::throw_out_of_range() {
    throw ValueError("number out of range");
}

void BigInt::throw_division_by_zero() {
    throw ValueError("division by zero");
}

BigInt BigInt::parse(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t first_digit = pos;
    while (pos < text.size() && text[pos] == '0') {
        ++pos;
    }
    const std::size_t first_significant = pos;
    // Digits gather in an int64 until the next one would leave it, then in 256 bits.
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::int64_t small = 0;
    std::optional<Raw> wide;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            throw_not_whole(text);
        }
        if (pos - first_significant >= kMaxDigits) {
            throw_out_of_range();
        }
        const int digit = c - '0';
        if (!wide) {
            if (small <= (kLargest - digit) / 10) {
                small = small * 10 + digit;
                continue;
            }
            wide = Raw(small);
        }
        try {
            *wide = *wide * 10 + digit;
        } catch (const std::overflow_error&) {
            throw_out_of_range();
        }
    }
    if (first_digit == text.size()) {
        throw_not_whole(text);
    }
    if (!wide) {
        return negative ? -small : small;
    }
    return WideAccess::from_raw(negative ? Raw(-*wide) : *wide);
}

BigInt BigInt::truncate(double value) {
    // 2^63: every finite value of smaller magnitude truncates to an int64.
    static const double int64_limit = std::ldexp(1.0, 63);
    static const double limit = std::ldexp(1.0, 256);
    if (!std::isfinite(value) || !(std::fabs(value) < limit)) {
        throw_out_of_range();
    }
    if (std::fabs(value) < int64_limit) {
        return static_cast<std::int64_t>(value);
    }
    return WideAccess::from_raw(Raw(std::trunc(value)));
}

std::string BigInt::to_string() const {
    if (wide_ == nullptr) {
        char digits[24];
        char* end = std::to_chars(digits, digits + sizeof digits, small_).ptr;
        return std::string(digits, static_cast<std::size_t>(end - digits));
    }
    return wide_->value.str();
}

double BigInt::wide_to_double() const {
    return wide_->value.convert_to<double>();
}

int BigInt::wide_sign() const {
    return wide_->value.sign();
}

BigInt BigInt::add_wide(const BigInt& a, const BigInt& b) {
    return WideAccess::checked([&] { return Raw(raw(a) + raw(b)); });
}

BigInt BigInt::subtract_wide(const BigInt& a, const BigInt& b) {
    return WideAccess::checked([&] { return Raw(raw(a) - raw(b)); });
}

BigInt BigInt::multiply_wide(const BigInt& a, const BigInt& b) {
    return WideAccess::checked([&] { return Raw(raw(a) * raw(b)); });
}

BigInt BigInt::negate_wide(const BigInt& a) {
    return WideAccess::checked([&] { return Raw(-raw(a)); });
}

int BigInt::compare_wide(const BigInt& a, const BigInt& b) {
    // A number on the heap lies beyond every int64, on the side of its sign.
    if (a.wide_ == nullptr) {
        return -b.wide_->value.sign();
    }
    if (b.wide_ == nullptr) {
        return a.wide_->value.sign();
    }
    return a.wide_->value.compare(b.wide_->value);
}

BigInt BigInt::floor_div_wide(const BigInt& a, const BigInt& b) {
    if (b.sign() == 0) {
        throw_division_by_zero();
    }
    Raw quotient;
    Raw remainder;
    boost::multiprecision::divide_qr(raw(a), raw(b), quotient, remainder);
    if (remainder != 0 && (remainder.sign() != b.sign())) {
        --quotient;
    }
    return WideAccess::from_raw(quotient);
}

BigInt BigInt::floor_mod_wide(const BigInt& a, const BigInt& b) {
    if (b.sign() == 0) {
        throw_division_by_zero();
    }
    Raw quotient;
    Raw remainder;
    boost::multiprecision::divide_qr(raw(a), raw(b), quotient, remainder);
    if (remainder != 0 && (remainder.sign() != b.sign())) {
        remainder += raw(b);
    }
    return WideAccess::from_raw(remainder);
}

}  // namespace chronark
