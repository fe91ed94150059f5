#include "general/bigint.h"

#include "general/errors.h"

#include <charconv>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace chronark {
namespace {

constexpr std::size_t kMaxDigits = 78;  // 2^256 has 78 decimal digits

template <typename Operation>
BigInt checked(Operation operation) {
    try {
        return BigInt(operation());
    } catch (const std::overflow_error&) {
        throw ValueError("number out of range");
    } catch (const std::range_error&) {
        throw ValueError("number out of range");
    }
}

}  // namespace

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
    Raw value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            throw ValueError("not a whole number: '" + std::string(text.substr(0, 80)) + "'");
        }
        if (pos - first_significant >= kMaxDigits) {
            throw ValueError("number out of range");
        }
        try {
            value = value * 10 + (c - '0');
        } catch (const std::overflow_error&) {
            throw ValueError("number out of range");
        }
    }
    if (first_digit == text.size()) {
        throw ValueError("not a whole number: '" + std::string(text.substr(0, 80)) + "'");
    }
    return BigInt(negative ? Raw(-value) : value);
}

std::string BigInt::to_string() const {
    if (const auto small = small_value()) {
        char digits[24];
        char* end = std::to_chars(digits, digits + sizeof digits, *small).ptr;
        return std::string(digits, static_cast<std::size_t>(end - digits));
    }
    return value_.str();
}

double BigInt::to_double() const {
    return value_.convert_to<double>();
}

// Read straight from the limbs: times near today are converted all the time, and the
// generic comparisons of 256-bit numbers would dominate their cost.
std::optional<std::int64_t> BigInt::small_value() const {
    const auto& backend = value_.backend();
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
        if (value_ < std::numeric_limits<std::int64_t>::min() ||
            value_ > std::numeric_limits<std::int64_t>::max()) {
            return std::nullopt;
        }
        return value_.convert_to<std::int64_t>();
    }
}

bool BigInt::fits_int64() const {
    return small_value().has_value();
}

std::int64_t BigInt::to_int64() const {
    if (const auto small = small_value()) {
        return *small;
    }
    throw ValueError("number out of range");
}

BigInt operator+(const BigInt& a, const BigInt& b) {
    return checked([&] { return BigInt::Raw(a.value_ + b.value_); });
}

BigInt operator-(const BigInt& a, const BigInt& b) {
    return checked([&] { return BigInt::Raw(a.value_ - b.value_); });
}

BigInt operator*(const BigInt& a, const BigInt& b) {
    return checked([&] { return BigInt::Raw(a.value_ * b.value_); });
}

BigInt BigInt::operator-() const {
    return checked([&] { return Raw(-value_); });
}

BigInt floor_div(const BigInt& a, const BigInt& b) {
    if (b.sign() == 0) {
        throw ValueError("division by zero");
    }
    BigInt::Raw quotient;
    BigInt::Raw remainder;
    boost::multiprecision::divide_qr(a.raw(), b.raw(), quotient, remainder);
    if (remainder != 0 && (remainder.sign() != b.sign())) {
        --quotient;
    }
    return BigInt(quotient);
}

BigInt floor_mod(const BigInt& a, const BigInt& b) {
    if (b.sign() == 0) {
        throw ValueError("division by zero");
    }
    BigInt::Raw quotient;
    BigInt::Raw remainder;
    boost::multiprecision::divide_qr(a.raw(), b.raw(), quotient, remainder);
    if (remainder != 0 && (remainder.sign() != b.sign())) {
        remainder += b.raw();
    }
    return BigInt(remainder);
}

BigInt abs(const BigInt& a) {
    return a.sign() < 0 ? -a : a;
}

}  // namespace chronark
