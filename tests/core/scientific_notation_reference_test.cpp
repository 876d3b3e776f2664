// The big number normalises with tables instead of log10 and pow. These tests hold it to
// the long-hand steps, bit for bit: the normalisation itself over the whole double range
// and around every power of ten, and every operation against a straightforward rewrite.
#include <gtest/gtest.h>

#include "base/portable_numbers.h"
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "core/scientific_notation.h"

namespace Game {
namespace {

using detail::NormaliseMantissa;
using detail::NormaliseMantissaPlain;

// A linear congruential generator whose whole state is one 64-bit number. A fixed seed gives the
// same sequence on each run, so a failing case can be repeated.
class Lcg {
public:
    explicit Lcg(std::uint64_t seed) : _state(seed) {}
    std::uint64_t Next() {
        // Unsigned arithmetic wraps modulo 2^64, which is the modulus this generator relies on.
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after short periods. Mixing high bits into them
        // matters because Between takes a remainder, which depends on the low bits.
        return _state ^ (_state >> 29);
    }
    // The shift keeps 53 bits, as many as a double holds exactly, and the factor 2^-53 scales them
    // into [0, 1). The result can be 0 but never 1.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Both ends are included: Between(-3, 3) takes a remainder by 7 and gives -3 to 3. It needs
    // high >= low.
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t _state;
};

bool SameBits(double a, double b) {
    return Portable::BitCast<std::uint64_t>(a) == Portable::BitCast<std::uint64_t>(b);
}

::testing::AssertionResult SameNormalisation(double value) {
    const auto fast = NormaliseMantissa(value);
    const auto plain = NormaliseMantissaPlain(value);
    if (SameBits(fast.mantissa, plain.mantissa) && fast.order == plain.order)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "value " << std::hexfloat << value << ": fast " << fast.mantissa << "e" << fast.order
           << ", plain " << plain.mantissa << "e" << plain.order;
}

TEST(ScientificNotationNormalisationTest, MatchesThePlainStepsOnRandomDoubles) {
    Lcg random(2024);
    for (int i = 0; i < 2'000'000; ++i) {
        // Random bit patterns cover every binary exponent, both signs, subnormals and NaN.
        ASSERT_TRUE(SameNormalisation(Portable::BitCast<double>(random.Next())));
    }
    for (int i = 0; i < 1'000'000; ++i) {
        // Working mantissas of real sums and products lie between 1e-10 and 1e3.
        ASSERT_TRUE(SameNormalisation(std::pow(10.0, -10 + 13 * random.Unit())));
    }
}

TEST(ScientificNotationNormalisationTest, MatchesThePlainStepsAroundEveryPowerOfTen) {
    for (int k = -307; k <= 308; ++k) {
        const double power = std::pow(10.0, k);
        std::uint64_t bits = Portable::BitCast<std::uint64_t>(power);
        for (int step = -3000; step <= 3000; ++step)
            ASSERT_TRUE(SameNormalisation(Portable::BitCast<double>(bits + static_cast<std::uint64_t>(step))));
        // Both sides of a binary exponent, where the tables switch rows.
        const double binade = std::ldexp(1.0, std::ilogb(power));
        ASSERT_TRUE(SameNormalisation(binade));
        ASSERT_TRUE(SameNormalisation(std::nextafter(binade, 0.0)));
    }
    for (double special :
         {0.0, -0.0, std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
          std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity()})
        EXPECT_TRUE(SameNormalisation(special));
}

// The operations written out with the plain normalisation and pow(0.1, d).
struct Plain {
    double m;
    int o;
};
// Takes the mantissa the normalisation returns even if the order did not move. Stepped below
// differs on purpose: it keeps the working value untouched in that case, and the bitwise
// comparison would notice a mix-up.
Plain Normalised(double m, std::int64_t order) {
    const auto n = NormaliseMantissaPlain(m);
    return {n.mantissa, static_cast<int>(order + n.order)};
}
Plain Stepped(double working, std::int64_t order) {
    const auto n = NormaliseMantissaPlain(working);
    return {n.order != 0 ? n.mantissa : working, static_cast<int>(order + n.order)};
}
Plain PlainAdd(Plain a, Plain b) {
    // Zeros leave before the orders are compared, because a zero can carry a large order. Without
    // this, {0, 20} + {5, 0} would treat the zero as the big term and drop the 5.
    if (b.m == 0) return a;
    if (a.m == 0) return b;
    if (a.o == b.o) return Stepped(a.m + b.m, a.o);
    const Plain big = a.o > b.o ? a : b;
    const Plain small = a.o > b.o ? b : a;
    const int d = big.o - small.o;
    // With a gap of 9 orders the small term still counts: 1e9 + 5 gives 1.000000005e9. From a gap
    // of 10 it is left out, as it would add less than 1e-9 to the mantissa.
    return Stepped(d > 9 ? big.m : big.m + std::pow(0.1, d) * small.m, big.o);
}
Plain PlainSubtract(Plain a, Plain b) {
    if (b.m == 0) return a;
    const int d = a.o - b.o;
    // A larger order in b means a larger amount, so the difference stops at zero. This relies on
    // the mantissas not being negative, which holds for the operands built in the test below.
    if (d < 0) return {0, 0};
    if (d >= 10) return a;
    const double x = a.m - std::pow(0.1, d) * b.m;
    // Only a negative difference is replaced by {0, 0}. Equal operands give exactly 0 and go on to
    // Stepped, so that zero keeps the order of a.
    if (x < 0) return {0, 0};
    return Stepped(x, a.o);
}
Plain PlainMultiply(Plain a, Plain b) {
    // Has no early exit for zero, so a zero product still carries the sum of the orders. The
    // overload taking a double returns {0, 0} instead. The sum is made in 64 bits so that it
    // cannot overflow.
    return Stepped(a.m * b.m, static_cast<std::int64_t>(a.o) + b.o);
}
Plain PlainMultiply(Plain a, double d) {
    if (d == 0 || a.m == 0) return {0, 0};
    return Stepped(a.m * d, a.o);
}
Plain PlainDivide(Plain a, Plain b) {
    if (a.m == 0) return {0, 0};
    const Plain q = Stepped(a.m / b.m, a.o);
    const int o = q.o - b.o;
    // The limit applies to the final order, after normalising: 1 / 2e8 is 0.5e-8, becomes 5e-9 and
    // is kept, while 1 / 2e9 ends at order -10 and gives zero. The caller must make sure that b is
    // not zero.
    return o >= -9 ? Plain{q.m, o} : Plain{0, 0};
}
Plain PlainPow(Plain value, int power) {
    if (power == 1) return value;
    if (power == 0) return {1, 0};
    Plain r = Normalised(value.m, value.o);
    // A negative power is not inverted: the base comes back, normalised once more.
    if (power < 0) return r;
    // Multiplies one factor at a time, power - 1 times. Squaring would be faster but rounds at
    // other points, so the last bits would no longer match.
    for (int i = 1; i < power; ++i) {
        const auto n = NormaliseMantissaPlain(r.m * value.m);
        r.o = r.o + value.o + n.order;
        r.m = n.order != 0 ? n.mantissa : r.m * value.m;
    }
    return r;
}

::testing::AssertionResult Same(ScientificNotation actual, Plain expected) {
    if (SameBits(actual.Mantissa(), expected.m) && actual.Order() == expected.o)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << actual << ", plain steps give " << expected.m << "e" << expected.o;
}

TEST(ScientificNotationReferenceTest, OperationsMatchThePlainSteps) {
    Lcg random(77);
    for (int i = 0; i < 300'000; ++i) {
        // Orders close together and far apart; mantissas from 1 to 10 and zero now and then.
        const double am = i % 97 == 0 ? 0.0 : 1.0 + 9.0 * random.Unit();
        const double bm = i % 89 == 0 ? 0.0 : 1.0 + 9.0 * random.Unit();
        const int ao = random.Between(-12, 40);
        // Even rounds keep the orders within 3 of each other, so both terms matter. Odd rounds
        // draw them independently, up to 52 apart, which reaches the branches that drop a term or
        // return zero.
        const int bo = i % 2 == 0 ? ao + random.Between(-3, 3) : random.Between(-12, 40);
        const ScientificNotation a(am, ao);
        const ScientificNotation b(bm, bo);
        const Plain pa = Normalised(am, ao);
        const Plain pb = Normalised(bm, bo);
        ASSERT_TRUE(Same(a, pa));
        ASSERT_TRUE(Same(a + b, PlainAdd(pa, pb))) << a << " + " << b;
        ASSERT_TRUE(Same(a - b, PlainSubtract(pa, pb))) << a << " - " << b;
        ASSERT_TRUE(Same(a * b, PlainMultiply(pa, pb))) << a << " * " << b;
        const double factor = 0.5 + 2.0 * random.Unit();
        ASSERT_TRUE(Same(a * factor, PlainMultiply(pa, factor))) << a << " * " << factor;
        if (!b.IsZero()) {
            ASSERT_TRUE(Same(a / b, PlainDivide(pa, pb))) << a << " / " << b;
        }
        // A power takes up to 59 multiplications on each side, so only one round in 16 checks it.
        if (i % 16 == 0) {
            const int power = random.Between(-1, 60);
            ASSERT_TRUE(Same(ScientificNotation::Pow(a, power), PlainPow(pa, power))) << a << " ^ " << power;
        }
    }
}

// Comparisons written out: the order decides, else the mantissas rounded to 9 decimals
// (ties to even, the rounding mode of nearbyint) are compared.
double Rounded9(double m) {
    return std::nearbyint(m * 1e9) / 1e9;
}
template <typename Op>
bool PlainCompare(Plain a, Plain b, Op op, bool largerOrderWins) {
    // Against a zero only the sign of the other mantissa counts. The order a zero carries says
    // nothing about its size and must not reach the comparison of orders.
    if (b.m == 0) return op(a.m, 0.0);
    if (a.m == 0) return op(0.0, b.m);
    if (a.o != b.o) return largerOrderWins ? a.o > b.o : a.o < b.o;
    return op(Rounded9(a.m), Rounded9(b.m));
}

// The four comparisons of `a` against `b` give what the written-out steps give.
::testing::AssertionResult ComparesAsThePlainSteps(ScientificNotation a, ScientificNotation b) {
    const Plain pa{a.Mantissa(), a.Order()};
    const Plain pb{b.Mantissa(), b.Order()};
    const auto differs = [&](const char* op) { return ::testing::AssertionFailure() << a << " " << op << " " << b; };
    if ((a > b) != PlainCompare(pa, pb, std::greater<>(), true)) return differs(">");
    if ((a < b) != PlainCompare(pa, pb, std::less<>(), false)) return differs("<");
    if ((a >= b) != PlainCompare(pa, pb, std::greater_equal<>(), true)) return differs(">=");
    if ((a <= b) != PlainCompare(pa, pb, std::less_equal<>(), false)) return differs("<=");
    return ::testing::AssertionSuccess();
}

TEST(ScientificNotationReferenceTest, ComparisonsMatchTheRoundedMantissas) {
    Lcg random(31);
    for (int i = 0; i < 400'000; ++i) {
        // Mostly equal orders with mantissas a few billionths apart, where the rounding decides,
        // including exact half-way points such as 1.0000000005.
        const double am = i % 101 == 0 ? 0.0 : 1.0 + 9.0 * random.Unit();
        const double nudge = (random.Between(-8, 8) + (i % 3 == 0 ? 0.5 : random.Unit())) * 1e-9;
        const double bm = i % 103 == 0 ? 0.0 : std::fmin(9.999999999, std::fmax(1.0, am + nudge));
        const int ao = random.Between(-5, 5);
        const int bo = i % 4 == 0 ? random.Between(-5, 5) : ao;
        ASSERT_TRUE(ComparesAsThePlainSteps(ScientificNotation(am, ao), ScientificNotation(bm, bo)));
    }
}

// Equal orders answer by the plain compare once the mantissas are further apart than the
// rounding can close; this walks pairs across that edge: mantissas a fraction of a billionth
// to a few billionths apart, each nudged by a few units in the last place, from bases that
// sit on, just beside and half-way between the 9-decimal steps, in every binade up to 10 and
// with both signs.
TEST(ScientificNotationReferenceTest, ComparisonsMatchAcrossTheRoundingEdge) {
    const std::vector<double> bases{1.0,         1.0000000005, 1.2345678905, 1.999999999, 2.5000000015,
                                    3.0000000015, 4.9999999995, 7.123456789,  8.0000000005, 9.9999999985};
    const std::vector<double> gaps{0.3e-9, 0.5e-9, 0.9e-9, 1.0e-9, 1.1e-9, 1.5e-9,
                                   1.9e-9, 2.0e-9, 2.1e-9, 2.5e-9, 3.0e-9};
    for (const double base : bases) {
        for (const double gap : gaps) {
            for (const double sign : {1.0, -1.0}) {
                for (const double offset : {gap, -gap}) {
                    double other = base + offset;
                    for (int step = 0; step < 3; ++step) other = std::nextafter(other, 0.0);
                    for (int step = -3; step <= 3; ++step, other = std::nextafter(other, 20.0)) {
                        const ScientificNotation a(sign * base, 7);
                        const ScientificNotation b(sign * other, 7);
                        ASSERT_TRUE(ComparesAsThePlainSteps(a, b));
                        ASSERT_TRUE(ComparesAsThePlainSteps(b, a));
                    }
                }
            }
        }
    }
}

// Every pair of the values where a shortcut in the comparisons could part from the steps:
// zeros carrying an order, negative amounts, infinities and NaN (a text such as "inf" reads
// as one), equal mantissas at different orders, the ends of the order range, and mantissas
// that differ only after the ninth decimal or sit exactly half-way.
TEST(ScientificNotationReferenceTest, ComparisonsMatchOnEdgeValues) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::vector<ScientificNotation> values{
        ScientificNotation(),        ScientificNotation(0.0, 40),    ScientificNotation(0.0, -40),
        ScientificNotation(-0.0, 3), ScientificNotation(5.0, 0),     ScientificNotation(5.0, 1),
        ScientificNotation(5.0, -1), ScientificNotation(-5.0, 0),    ScientificNotation(-5.0, 1),
        ScientificNotation(-2.0, -7), ScientificNotation(9.5, top),  ScientificNotation(1.0, top),
        ScientificNotation(-9.5, top), ScientificNotation(9.5, bottom), ScientificNotation(1.0, bottom),
        ScientificNotation(1.0000000004, 0), ScientificNotation(1.0000000005, 0),
        ScientificNotation(1.0000000015, 0), ScientificNotation(1.000000001, 0),
        ScientificNotation(-1.0000000004, 0), ScientificNotation(9.9999999996, 0),
        ScientificNotation(inf, 0),  ScientificNotation(-inf, 0),    ScientificNotation(inf, 5),
        ScientificNotation(std::nan(""), 0), ScientificNotation(std::nan(""), 2),
    };
    for (const ScientificNotation a : values) {
        for (const ScientificNotation b : values) EXPECT_TRUE(ComparesAsThePlainSteps(a, b));
    }
}

}  // namespace
}  // namespace Game
