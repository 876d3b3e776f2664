#include "core/growth_power.h"

#include <gtest/gtest.h>

#include "base/portable_numbers.h"
#include <cmath>
#include <cstdint>

namespace Game {
namespace {

// The merchants' and auto-building levels' factor, the single-precision 1.2 widened.
constexpr double Automation = static_cast<double>(1.2f);

// factor^power from long double logarithms, far more precise than the doubles under test.
struct Reference {
    long double mantissa;
    long long order;
};
Reference ReferencePower(double factor, int power) {
    const long double exponent = static_cast<long double>(power) * std::log10(static_cast<long double>(factor));
    const long double order = std::floor(exponent);
    return {std::pow(10.0L, exponent - order), static_cast<long long>(order)};
}

TEST(GrowthPowerTest, MatchesAPreciseReferenceForEveryPriceFactorUpToItsCap) {
    const double factors[] = {1.05, 1.07, 1.13, 1.15, Automation};
    const int powers[] = {2, 3, 7, 10, 64, 100, 1000, 12345, 30000, 75000, 100000};
    for (double factor : factors)
        for (int power : powers) {
            const ScientificNotation value = GrowthPower(factor, power);
            Reference expected = ReferencePower(factor, power);
            // A mantissa a hair below 10 in one is a hair above 1 in the other.
            if (expected.order != value.Order() && expected.mantissa > 9.999L) {
                expected.mantissa /= 10.0L;
                ++expected.order;
            }
            ASSERT_EQ(value.Order(), expected.order) << factor << "^" << power;
            // Each of the ~2·log2(power) products rounds once; the error grows with the power.
            EXPECT_NEAR(value.Mantissa(), static_cast<double>(expected.mantissa), 1e-15 * power * value.Mantissa())
                << factor << "^" << power;
            EXPECT_GE(value.Mantissa(), 1.0);
            EXPECT_LT(value.Mantissa(), 10.0);
        }
}

TEST(GrowthPowerTest, ExactWhereTheProductsAreExact) {
    struct Case {
        double factor;
        int power;
        double mantissa;
        int order;
    };
    const Case cases[] = {
        {2.0, 10, 1.024, 3}, {1.5, 2, 2.25, 0}, {4.0, 3, 6.4, 1}, {10.0, 300, 1.0, 300}, {1.07, 0, 1.0, 0}, {1.07, -3, 1.0, 0},
    };
    for (const Case& c : cases) {
        const ScientificNotation value = GrowthPower(c.factor, c.power);
        EXPECT_DOUBLE_EQ(value.Mantissa(), c.mantissa) << c.factor << "^" << c.power;
        EXPECT_EQ(value.Order(), c.order) << c.factor << "^" << c.power;
    }
    // The factor itself comes back bit for bit, as a single level has always been priced.
    EXPECT_EQ(Portable::BitCast<std::uint64_t>(GrowthPower(1.07, 1).Mantissa()), Portable::BitCast<std::uint64_t>(1.07));
    EXPECT_EQ(Portable::BitCast<std::uint64_t>(GrowthPower(Automation, 1).Mantissa()),
              Portable::BitCast<std::uint64_t>(Automation));
}

TEST(GrowthPowerTest, TheSameBitsOnEveryPlatform) {
    // Only multiplications and divisions by ten, each rounded exactly by IEEE 754: these are
    // the bits every build of the game (glibc, emscripten's libm) must compute. A power taken
    // from the C library's pow or log10 would not be bound to them. (6.0719248906442918e2203
    // and 2.3105455577207241e2124.)
    EXPECT_EQ(Portable::BitCast<std::uint64_t>(GrowthPower(1.07, 75000).Mantissa()), 0x401849a6adb457aaULL);
    EXPECT_EQ(GrowthPower(1.07, 75000).Order(), 2203);
    EXPECT_EQ(Portable::BitCast<std::uint64_t>(GrowthPower(1.15, 34999).Mantissa()), 0x40027bff4f32a0f4ULL);
    EXPECT_EQ(GrowthPower(1.15, 34999).Order(), 2124);
}

TEST(GrowthPowerTest, AnOrderPastTheIntRangeStopsAtItsEnd) {
    EXPECT_EQ(GrowthPower(1000.0, 2'147'483'647).Order(), 2'147'483'647);
    EXPECT_EQ(GrowthPower(1000.0, 2'147'483'647).Mantissa(), 1.0);
}

}  // namespace
}  // namespace Game
