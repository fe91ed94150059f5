/*
 * Parses, converts and calculates whole numbers that may outgrow an int64, up to a magnitude of
 * 2^256 - 1. A value that fits is held in small_ with wide_ null; a larger one lives on the heap
 * behind wide_. Results worked out in 256 bits come back through WideAccess::from_raw, which picks
 * the form, and compare_wide relies on that choice. The heap blocks are recycled through a list
 * kept by each thread. Results beyond the range raise ValueError.
 */
#include "general/bigint.h"

#include "general/errors.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <new>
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
        // -2^63 fits although +2^63 does not. It is returned as a constant because negating that
        // magnitude as an int64 would overflow.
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

// Each thread keeps a few freed heap numbers for the next ones it makes: arithmetic on
// wide numbers makes and drops one for nearly every result.
struct FreeWides {
    // Written into the freed block itself, so the list needs no memory of its own.
    struct Node {
        Node* next;
    };
    static constexpr int kKept = 64;
    Node* first = nullptr;
    int count = 0;
    bool closed = false;  // the thread is ending: give memory straight back
};
static_assert(sizeof(Raw) >= sizeof(FreeWides::Node));
static_assert(alignof(Raw) >= alignof(FreeWides::Node));

thread_local FreeWides free_wides;

// Hands the kept memory back when its thread ends.
struct FreeWidesDrain {
    FreeWidesDrain() = default;
    FreeWidesDrain(const FreeWidesDrain&) = delete;
    FreeWidesDrain& operator=(const FreeWidesDrain&) = delete;
    ~FreeWidesDrain() {
        // free_wides has a trivial destructor and stays usable after this runs, so numbers
        // destroyed later while the thread ends go straight to operator delete.
        free_wides.closed = true;
        while (free_wides.first != nullptr) {
            FreeWides::Node* node = free_wides.first;
            free_wides.first = node->next;
            ::operator delete(node);
        }
        free_wides.count = 0;
    }
};

thread_local FreeWidesDrain free_wides_drain;

void* take_wide_memory() {
    if (FreeWides::Node* node = free_wides.first) {
        free_wides.first = node->next;
        --free_wides.count;
        return node;
    }
    return ::operator new(sizeof(Raw));
}

// The value in the block must already be destroyed. The block joins the list of the thread that
// frees it, whichever thread made it; with 64 blocks kept, the next goes back to the heap.
void give_wide_memory(void* memory) noexcept {
    if (free_wides.closed || free_wides.count >= FreeWides::kKept) {
        ::operator delete(memory);
        return;
    }
    // Touching the drain makes sure it runs when this thread ends.
    static_cast<void>(&free_wides_drain);
    free_wides.first = new (memory) FreeWides::Node{free_wides.first};
    ++free_wides.count;
}

}  // namespace

// A number as a 256-bit operand, without copying one already on the heap.
class WideOperand {
  public:
    // value_ points at the number's own heap value or at local_, so the number must outlive the
    // operand.
    explicit WideOperand(const BigInt& number);
    const Raw& value() const { return *value_; }

  private:
    Raw local_;
    const Raw* value_;
};

// The only ways from a 256-bit number back to a BigInt: they keep the one form per value.
struct WideAccess {
    static const Raw* wide_value(const BigInt& number) {
        return number.wide_ != nullptr ? &number.wide_->value : nullptr;
    }
    static std::int64_t small_value(const BigInt& number) { return number.small_; }

    // take_wide_memory hands out blocks sized for a Raw, so a Wide must not be larger or need
    // stricter alignment.
    static_assert(sizeof(BigInt::Wide) == sizeof(Raw) && alignof(BigInt::Wide) == alignof(Raw));

    static BigInt::Wide* make(const Raw& value) {
        return new (take_wide_memory()) BigInt::Wide{value};
    }

    // A value that fits comes back small: 2^63 - 1 goes into small_ and 2^63 onto the heap. A wide
    // number holding a smaller value would break compare_wide.
    static BigInt from_raw(const Raw& value) {
        if (const auto small = fitting_int64(value)) {
            return *small;
        }
        BigInt number;
        number.wide_ = make(value);
        return number;
    }

    template <typename Operation>
    static BigInt checked(const BigInt& a, const BigInt& b, Operation operation) {
        try {
            // A side that fits takes part as a plain int64 where the other is wide.
            const Raw* x = wide_value(a);
            const Raw* y = wide_value(b);
            if (x == nullptr && y == nullptr) {
                // One side is widened first, because adding two plain int64 values could overflow
                // before the result reached 256 bits.
                return from_raw(operation(Raw(a.small_), b.small_));
            }
            if (x == nullptr) {
                return from_raw(operation(a.small_, *y));
            }
            if (y == nullptr) {
                return from_raw(operation(*x, b.small_));
            }
            return from_raw(operation(*x, *y));
        } catch (const std::overflow_error&) {
            BigInt::throw_out_of_range();
        } catch (const std::range_error&) {
            BigInt::throw_out_of_range();
        }
    }
};

WideOperand::WideOperand(const BigInt& number) : value_(WideAccess::wide_value(number)) {
    if (value_ == nullptr) {
        local_ = WideAccess::small_value(number);
        value_ = &local_;
    }
}

BigInt::Wide* BigInt::copy_wide(const Wide& wide) {
    return WideAccess::make(wide.value);
}

// The pointer must not be null. The destructor runs first, since the block may then be overwritten
// by a list node.
void BigInt::release_wide(Wide* wide) noexcept {
    wide->~Wide();
    give_wide_memory(wide);
}

void BigInt::throw_out_of_range() {
    throw ValueError("number out of range");
}

void BigInt::throw_division_by_zero() {
    throw ValueError("division by zero");
}

// Accepts an optional sign followed by decimal digits and nothing else, not even blanks. Leading
// zeros are skipped so that they don't count toward the 78-digit limit.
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
            // Tests small * 10 + digit <= kLargest without overflowing. In "9223372036854775808",
            // small is 922337203685477580 when the last 8 arrives, above (kLargest - 8) / 10 =
            // 922337203685477579, so the number moves to 256 bits.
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
    // No digit followed the optional sign: empty text, "-" and "+" end here, while "000" passes
    // and gives 0.
    if (first_digit == text.size()) {
        throw_not_whole(text);
    }
    if (!wide) {
        return negative ? -small : small;
    }
    // The result may still be small: "-9223372036854775808" gathers in 256 bits, but once negated
    // it fits an int64.
    return WideAccess::from_raw(negative ? Raw(-*wide) : *wide);
}

// Drops the fraction toward zero: 2.7 gives 2 and -2.7 gives -2. Infinities, NaN and magnitudes
// from 2^256 up are out of range.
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
    // The sum becomes a Raw inside the lambda, because the library's x + y can be an unevaluated
    // expression that refers to its operands.
    return WideAccess::checked(a, b, [](const auto& x, const auto& y) { return Raw(x + y); });
}

BigInt BigInt::subtract_wide(const BigInt& a, const BigInt& b) {
    return WideAccess::checked(a, b, [](const auto& x, const auto& y) { return Raw(x - y); });
}

BigInt BigInt::multiply_wide(const BigInt& a, const BigInt& b) {
    return WideAccess::checked(a, b, [](const auto& x, const auto& y) { return Raw(x * y); });
}

BigInt BigInt::negate_wide(const BigInt& a) {
    return WideAccess::from_raw(Raw(-WideOperand(a).value()));
}

// At least one side must be wide, as b.wide_ is read without a test when a is small. A small a
// against a positive wide b gives -1.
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
    boost::multiprecision::divide_qr(WideOperand(a).value(), WideOperand(b).value(), quotient,
                                     remainder);
    // divide_qr rounds toward zero and gives the remainder the dividend's sign. For -7 / 2 it
    // yields -3 and -1; the remainder's sign differs from the divisor's, so the quotient becomes
    // -4. An exact division such as -6 / 2 stays at -3.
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
    boost::multiprecision::divide_qr(WideOperand(a).value(), WideOperand(b).value(), quotient,
                                     remainder);
    // Moves the remainder to the divisor's side, in step with floor_div_wide: -7 mod 2 goes from
    // -1 to 1, and 7 mod -2 from 1 to -1. This keeps a equal to quotient * b + remainder.
    if (remainder != 0 && (remainder.sign() != b.sign())) {
        remainder += WideOperand(b).value();
    }
    return WideAccess::from_raw(remainder);
}

}  // namespace chronark
