/*
 * Checks BigInt from the int64 edges out to its own limits of plus and minus 2^256 - 1. Tables
 * with results worked out beforehand cover floor division, parsing, overflow, and the step between
 * numbers that fit int64 and wider ones. Other tests cover copying, moving and handing a wide
 * number from one thread to another. The last test draws random pairs, computes each operation
 * both with BigInt and with Boost's checked 256-bit integer, and expects the same number or an
 * error on both sides. Decimal text carries the operands from one type to the other.
 */
#include "general/bigint.h"

#include "general/errors.h"
#include "support/error_text.h"

#include <gtest/gtest.h>
#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <variant>

namespace chronark {
namespace {

// The quotient rounds down, and the remainder is zero or has the divisor's sign. For -7 / 2 C++
// itself gives -3 and -1; here it is -4 and 1, since -4 * 2 + 1 = -7. For 7 / -2 it is -4 and -1,
// since -4 * -2 - 1 = 7.
TEST(BigIntTest, FloorDivisionAndModuloFollowTheDivisorsSign) {
    struct Case {
        int a, b, quotient, remainder;
    };
    for (const Case& c : {Case{7, 2, 3, 1}, Case{-7, 2, -4, 1}, Case{7, -2, -4, -1},
                          Case{-7, -2, 3, -1}, Case{-8, 2, -4, 0}, Case{0, -3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ(floor_div(c.a, c.b), BigInt(c.quotient));
        EXPECT_EQ(floor_mod(c.a, c.b), BigInt(c.remainder));
    }
}

TEST(BigIntTest, HoldsNumbersFarBeyondSixtyFourBits) {
    const BigInt min_day = BigInt::parse("-1000000000000000000000000000000000000000000000000");
    // The product needs about 176 bits, so neither int64 nor a 128-bit type could hold it.
    const BigInt seconds = min_day * 86400;
    EXPECT_EQ(seconds.to_string(), "-86400000000000000000000000000000000000000000000000000");
    EXPECT_EQ(floor_div(seconds, 86400), min_day);
    EXPECT_FALSE(seconds.fits_int64());
    EXPECT_DOUBLE_EQ(min_day.to_double(), -1e48);
}

TEST(BigIntTest, KnowsWhichNumbersFitSixtyFourBits) {
    struct Case {
        const char* text;
        bool fits;
    };
    // The last two rows are 2^64 and -(2^64 - 1). In two's complement their low 64 bits are 0 and
    // 1, so a test of the low half alone would wrongly let them fit.
    for (const Case& c : {Case{"0", true}, Case{"-1", true}, Case{"9223372036854775807", true},
                          Case{"-9223372036854775808", true}, Case{"9223372036854775808", false},
                          Case{"-9223372036854775809", false}, Case{"18446744073709551616", false},
                          Case{"-18446744073709551615", false}}) {
        SCOPED_TRACE(c.text);
        const BigInt number = BigInt::parse(c.text);
        EXPECT_EQ(number.fits_int64(), c.fits);
        EXPECT_EQ(number.to_string(), c.text);
        if (c.fits) {
            EXPECT_EQ(std::to_string(number.to_int64()), c.text);
        } else {
            // A number that is too wide is refused, not cut down to its low bits.
            EXPECT_THROW(number.to_int64(), ValueError);
        }
    }
}

TEST(BigIntTest, RefusesOverflowAndBadTextAsValueErrors) {
    // 10^76 is inside the range, which ends near 1.16 * 10^77; its square, 10^152, is far outside.
    const BigInt big = BigInt::parse("1" + std::string(76, '0'));
    EXPECT_THROW(big * big, ValueError);
    EXPECT_THROW(floor_div(1, 0), ValueError);
    EXPECT_THROW(floor_mod(1, 0), ValueError);
    EXPECT_THROW(BigInt::parse(std::string(200, '9')), ValueError);
    // Parsing takes an optional minus and decimal digits: blanks, fractions, exponents and hex
    // prefixes are refused, and so is a sign with no digit.
    for (const char* text : {"", "-", "1.5", " 1", "1e3", "0x10"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(BigInt::parse(text), ValueError);
    }
    EXPECT_THROW(BigInt::parse("9223372036854775808").to_int64(), ValueError);
    // Leading zeros do not switch to octal: 0042 is 42, not 34.
    EXPECT_EQ(BigInt::parse("-0042").to_int64(), -42);
}

using Raw = boost::multiprecision::checked_int256_t;
using chronark::testing::expect_error;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
const std::string kTwo63 = "9223372036854775808";
const std::string kLargest =
    "1157920892373161954235709850086879078532699846656405640394575840079131"
    "29639935";  // 2^256 - 1

BigInt big(const std::string& text) {
    return BigInt::parse(text);
}

// Rows go over the int64 edge both ways: max + 1 grows to 2^63, while 2^63 - 1 comes back to max.
// The pair min and -1 matters most for division, because C++ leaves both / and % undefined for it
// in int64: the quotient 2^63 does not fit.
TEST(BigIntTest, ArithmeticAcrossTheEdgesOfSixtyFourBits) {
    struct Case {
        const char* name;
        BigInt result;
        const char* expected;
    };
    // The results are computed while this table is built, so an unexpected exception ends the test
    // before the first row is compared. Worked row: min is -(max + 1), so min / max rounds down to
    // -2, and min mod max is min + 2 * max = max - 1.
    const Case cases[] = {
        {"max + 1", BigInt(kMax) + 1, "9223372036854775808"},
        {"min - 1", BigInt(kMin) - 1, "-9223372036854775809"},
        {"min + -1", BigInt(kMin) + -1, "-9223372036854775809"},
        {"max - -1", BigInt(kMax) - -1, "9223372036854775808"},
        {"-min", -BigInt(kMin), "9223372036854775808"},
        {"abs(min)", abs(BigInt(kMin)), "9223372036854775808"},
        {"min * -1", BigInt(kMin) * -1, "9223372036854775808"},
        {"max * max", BigInt(kMax) * kMax, "85070591730234615847396907784232501249"},
        {"min * min", BigInt(kMin) * kMin, "85070591730234615865843651857942052864"},
        {"min / -1", floor_div(kMin, -1), "9223372036854775808"},
        {"min mod -1", floor_mod(kMin, -1), "0"},
        {"min / 1", floor_div(kMin, 1), "-9223372036854775808"},
        {"min mod max", floor_mod(kMin, kMax), "9223372036854775806"},
        {"max mod min", floor_mod(kMax, kMin), "-1"},
        {"min / max", floor_div(kMin, kMax), "-2"},
        {"2^63 - 1", big(kTwo63) - 1, "9223372036854775807"},
        {"-2^63 wide", -big(kTwo63), "-9223372036854775808"},
        {"2^63 + -2^63", big(kTwo63) + -big(kTwo63), "0"},
        {"2^64 / 2", floor_div(big("18446744073709551616"), 2), "9223372036854775808"},
        {"2^64 / 4", floor_div(big("18446744073709551616"), 4), "4611686018427387904"},
        {"2^63 mod 10", floor_mod(big(kTwo63), 10), "8"},
        {"-(2^63 + 1) / 2", floor_div(-big(kTwo63) - 1, 2), "-4611686018427387905"},
        {"2^63 * 0", big(kTwo63) * 0, "0"},
        {"(2^63)^2 / 2^63", floor_div(big(kTwo63) * big(kTwo63), big(kTwo63)), kTwo63.c_str()},
        {"2^63 + small", big(kTwo63) + -7, "9223372036854775801"},
        {"small - 2^63", BigInt(5) - big(kTwo63), "-9223372036854775803"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.to_string(), c.expected);
        // One value, one form: a result that fits compares equal to the plain number.
        EXPECT_EQ(c.result, big(c.expected));
        // small_value() must hold a number exactly when fits_int64() is true, whether the value
        // came from arithmetic or from text.
        EXPECT_EQ(c.result.fits_int64(), big(c.expected).small_value().has_value());
    }
}

TEST(BigIntTest, FloorDivisionOfEverySignAndForm) {
    const std::string wide = "100000000000000000000";  // 10^20
    struct Case {
        std::string a, b, quotient, remainder;
    };
    // These rows mix wide and small operands on either side. With the small one as dividend the
    // quotient is 0 or -1: -7 / 10^20 rounds down to -1 and leaves 10^20 - 7. The digit 3 is
    // appended as text, so wide + "3" is 10^21 + 3, and its negative divides to -11 with remainder
    // 10^20 - 3.
    const Case cases[] = {
        {wide, "7", "14285714285714285714", "2"},
        {"-" + wide, "7", "-14285714285714285715", "5"},
        {wide, "-7", "-14285714285714285715", "-5"},
        {"-" + wide, "-7", "14285714285714285714", "-2"},
        {"7", wide, "0", "7"},
        {"-7", wide, "-1", "99999999999999999993"},
        {"7", "-" + wide, "-1", "-99999999999999999993"},
        {"-7", "-" + wide, "0", "-7"},
        {wide + "3", wide, "10", "3"},
        {"-" + wide + "3", wide, "-11", "99999999999999999997"},
        {"-" + wide, wide, "-1", "0"},
        {"0", "-" + wide, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(floor_div(big(c.a), big(c.b)).to_string(), c.quotient);
        EXPECT_EQ(floor_mod(big(c.a), big(c.b)).to_string(), c.remainder);
    }
    // A zero divisor gives the same message for a wide dividend and for 0 / 0.
    expect_error<ValueError>([&] { floor_div(big(wide), 0); }, "division by zero");
    expect_error<ValueError>([&] { floor_mod(big(wide), 0); }, "division by zero");
    expect_error<ValueError>([] { floor_div(0, 0); }, "division by zero");
}

TEST(BigIntTest, ThrowsAtTheEdgesOfItsRange) {
    const BigInt largest = big(kLargest);
    // The range is symmetric, unlike that of int64, so negating either end stays inside it.
    const BigInt smallest = big("-" + kLargest);
    EXPECT_EQ(largest.to_string(), kLargest);
    EXPECT_EQ((-largest).to_string(), "-" + kLargest);
    EXPECT_EQ(largest + smallest, BigInt(0));
    EXPECT_EQ((largest - 1) + 1, largest);
    // Stored as functions so that each one throws inside expect_error below and not while the
    // table is built. The two long literals are 2^256 and -2^256, one step past each end. Infinity
    // and NaN have no whole number to give and are refused with the same message.
    const std::function<BigInt()> overflowing[] = {
        [&] { return largest + 1; },
        [&] { return smallest - 1; },
        [&] { return smallest + -1; },
        [&] { return largest * 2; },
        [&] { return smallest * big(kTwo63); },
        [&] { return largest - smallest; },
        [] { return big("1" + kLargest); },
        [] {
            return big(
                "115792089237316195423570985008687907853269984665640564039457584007913129639936");
        },
        [] {
            return big(
                "-115792089237316195423570985008687907853269984665640564039457584007913129639936");
        },
        [] { return BigInt::truncate(std::ldexp(1.0, 256)); },
        [] { return BigInt::truncate(std::numeric_limits<double>::infinity()); },
        [] { return BigInt::truncate(std::numeric_limits<double>::quiet_NaN()); },
    };
    for (const auto& operation : overflowing) {
        expect_error<ValueError>([&] { operation(); }, "number out of range");
    }
    expect_error<ValueError>([] { big("12x"); }, "not a whole number: '12x'");
    // A number already too long is out of range before a later bad character is seen.
    expect_error<ValueError>([] { big(std::string(100, '9') + "x"); }, "number out of range");
}

TEST(BigIntTest, TruncatesDoublesTowardZero) {
    // Truncation drops the fraction: -2.9 becomes -2, where rounding down would give -3.
    EXPECT_EQ(BigInt::truncate(-2.9), BigInt(-2));
    EXPECT_EQ(BigInt::truncate(2.9), BigInt(2));
    EXPECT_EQ(BigInt::truncate(-0.5), BigInt(0));
    // -2^63 is exactly the int64 minimum, while +2^63 on the next line is already one past the
    // maximum and needs the wide form.
    EXPECT_EQ(BigInt::truncate(-std::ldexp(1.0, 63)), BigInt(kMin));
    EXPECT_EQ(BigInt::truncate(std::ldexp(1.0, 63)).to_string(), kTwo63);
    // The double nearest to 1e40 is not 10^40 itself; the expected digits are the exact value of
    // that double.
    EXPECT_EQ(BigInt::truncate(1e40).to_string(), "10000000000000000303786028427003666890752");
}

TEST(BigIntTest, CopiesAndMovesKeepEachValueApart) {
    BigInt wide = big(kLargest);
    BigInt copy = wide;
    // Changing the copy must not reach the number it was copied from.
    copy -= 1;
    EXPECT_EQ(wide.to_string(), kLargest);
    BigInt moved = std::move(copy);
    copy = wide;  // a moved-from number takes a new value
    EXPECT_EQ(copy, wide);
    EXPECT_EQ(moved + 1, wide);
    BigInt small = 5;
    // A small number takes a wide value, and then the wide one takes a small value, so assignment
    // has to change the form in both directions.
    small = wide;
    wide = 3;
    EXPECT_EQ(small.to_string(), kLargest);
    EXPECT_EQ(wide, BigInt(3));
    const BigInt& same = small;
    small = same;  // assignment to itself keeps the value
    EXPECT_EQ(small.to_string(), kLargest);
    std::variant<BigInt, double> held = big(kLargest);
    // The variant destroys its wide number here to hold a double, then builds a new BigInt in the
    // same storage.
    held = 1.0;
    held = BigInt(7);
    EXPECT_EQ(std::get<BigInt>(held), BigInt(7));
    // Being constexpr, this requires a default constructor that works at compile time.
    constexpr BigInt zero;
    EXPECT_EQ(zero.sign(), 0);
    // A 256-bit magnitude alone takes 32 bytes, so wide numbers must keep their digits outside the
    // object.
    static_assert(sizeof(BigInt) <= 16);
}

TEST(BigIntTest, WideNumbersOfAThreadThatEndsLeaveNothingBehind) {
    BigInt kept;
    // The worker writes kept by reference without a lock, which is sound because this thread does
    // not touch it until after join().
    std::thread worker([&kept] {
        BigInt sum = big(kLargest);
        for (int i = 0; i < 200; ++i) {
            sum = sum - i;
        }
        kept = sum;  // outlives the thread, and is freed on this one
    });
    worker.join();
    // The loop subtracted 0 + 1 + ... + 199 = 199 * 200 / 2 = 19900.
    EXPECT_EQ(kept + 19900, big(kLargest));
}

// Numbers of every size: near zero, near the int64 edges, any width up to 256 bits and
// near the ends of the range.
class NumberSource {
  public:
    explicit NumberSource(std::uint64_t seed) : random_(seed) {}

    // One of four sources is picked with equal chance, so that edge cases turn up far more often
    // than among evenly spread 256-bit numbers.
    Raw next() {
        switch (random_() % 4) {
            case 0:
                // The remainder 0..2000 is moved to -1000..1000, which also yields zero now and
                // then.
                return Raw(static_cast<std::int64_t>(random_() % 2001) - 1000);
            case 1:
                // Gives kMax or kMin, moved by at most 2, so the numbers land on both sides of
                // each int64 edge.
                return edge(Raw(kMax)) + offset();
            case 2:
                return random_width();
            default:
                // Cannot overflow: the positive start 2^256 - 4 reaches at most 2^256 - 2, and the
                // negative start -(2^256 - 3) reaches exactly the lowest value, -(2^256 - 1).
                return edge(Raw(big_magnitude())) - offset() * (random_() % 2 ? 1 : -1);
        }
    }

  private:
    Raw offset() { return Raw(static_cast<std::int64_t>(random_() % 5) - 2); }
    // The negative twin lies one further from zero, which turns kMax into kMin.
    Raw edge(const Raw& magnitude) { return random_() % 2 ? magnitude : Raw(-magnitude - 1); }
    static boost::multiprecision::uint256_t big_magnitude() {
        // The complement of 0 is 2^256 - 1. The 3 taken off leaves room for the extra 1 in edge()
        // and the 2 from offset().
        return ~boost::multiprecision::uint256_t(0) - 3;
    }
    Raw random_width() {
        boost::multiprecision::uint256_t magnitude = 0;
        for (int limb = 0; limb < 4; ++limb) {
            magnitude = (magnitude << 64) | random_();
        }
        // Four draws filled all 256 bits; the shift by 0 to 255 then varies the width. A shift by
        // 200, for example, leaves at most 56 bits.
        magnitude >>= random_() % 256;
        const Raw value(magnitude);
        return random_() % 2 ? value : Raw(-value);
    }

    std::mt19937_64 random_;
};

// Runs the operation on the checked Boost type and turns its overflow or range exception into an
// empty result, which expect_same() reads as "BigInt must throw".
template <typename Operation>
std::optional<Raw> reference(Operation operation) {
    try {
        return Raw(operation());
    } catch (const std::overflow_error&) {
        return std::nullopt;
    } catch (const std::range_error&) {
        return std::nullopt;
    }
}

// Boost's division cuts toward zero, so an inexact quotient with operands of different sign is
// lowered by one: -7 / 2 gives -3, then -4. The caller must rule out b == 0. The product quotient
// * b cannot overflow, as it is no larger in size than a.
Raw reference_floor_div(const Raw& a, const Raw& b) {
    Raw quotient = a / b;
    if (quotient * b != a && ((a < 0) != (b < 0))) {
        --quotient;
    }
    return quotient;
}

void expect_same(const std::function<BigInt()>& operation, const std::optional<Raw>& expected) {
    if (!expected) {
        EXPECT_THROW(operation(), ValueError);
        return;
    }
    const BigInt result = operation();
    EXPECT_EQ(result.to_string(), expected->str());
    const bool fits = *expected >= kMin && *expected <= kMax;
    EXPECT_EQ(result.fits_int64(), fits);
    EXPECT_EQ(result.sign(), expected->sign());
    // Compared without tolerance: both conversions must round to the same double.
    EXPECT_EQ(result.to_double(), expected->convert_to<double>());
}

TEST(BigIntTest, AgreesWithPlainWideArithmeticOnRandomNumbers) {
    // The fixed seed repeats the same pairs on every run of one build, so a failure can be
    // reproduced.
    NumberSource source(20261227);
    for (int round = 0; round < 20000; ++round) {
        const Raw ra = source.next();
        const Raw rb = source.next();
        SCOPED_TRACE(ra.str() + " and " + rb.str());
        const BigInt a = big(ra.str());
        const BigInt b = big(rb.str());
        expect_same([&] { return a + b; }, reference([&] { return ra + rb; }));
        expect_same([&] { return a - b; }, reference([&] { return ra - rb; }));
        expect_same([&] { return a * b; }, reference([&] { return ra * rb; }));
        expect_same([&] { return -a; }, reference([&] { return -ra; }));
        expect_same([&] { return abs(b); }, reference([&] { return rb < 0 ? Raw(-rb) : rb; }));
        // Zero can come from the source, but division by it has no reference value and is tested
        // separately.
        if (rb != 0) {
            const Raw quotient = reference_floor_div(ra, rb);
            expect_same([&] { return floor_div(a, b); }, quotient);
            // q * b may leave the range while a - q * b does not.
            using Wider = boost::multiprecision::checked_int512_t;
            // Take a = -(2^256 - 1) and b = 2^256 - 2: the quotient is -2 and q * b is about
            // -2^257, outside 256 bits, yet the remainder 2^256 - 3 fits. It is smaller in size
            // than b, so turning it back into Raw below succeeds.
            const Wider remainder = Wider(ra) - Wider(quotient) * Wider(rb);
            expect_same([&] { return floor_mod(a, b); }, Raw(remainder));
        }
        EXPECT_EQ(a == b, ra == rb);
        EXPECT_EQ(a < b, ra < rb);
        EXPECT_EQ(a > b, ra > rb);
        // Stops after the first pair that fails, or one fault could be reported for thousands of
        // rounds.
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace chronark
