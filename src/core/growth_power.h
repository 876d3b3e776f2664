#pragma once

#include <cstdint>
#include <limits>

#include "core/scientific_notation.h"

namespace Game {

// factor^power as a big number, for the prices that grow by a fixed factor per level.
//
// Computed by squaring, with the mantissa kept in [1, 10) by dividing or multiplying by ten:
// only multiplications and divisions, which IEEE 754 rounds exactly, so the result is the same
// bit for bit with every C library (the game is built with glibc and with emscripten's libm,
// whose pow and log10 may differ in the last place). About 2·log2(power) steps instead of the
// power − 1 products of ScientificNotation::Pow, so a level of 75,000 costs 34 products.
//
// The factor is a finite positive double (the game's are between 1 and 2); power ≥ 0.
// factor^0 is 1 and factor^1 is the factor itself, unrounded.
inline ScientificNotation GrowthPower(double factor, int power) {
    if (power <= 0 || !(factor > 0.0) || factor > std::numeric_limits<double>::max()) return ScientificNotation(1.0);
    struct Decimal {
        double mantissa;
        std::int64_t order;
    };
    const auto normalise = [](Decimal d) {
        while (d.mantissa >= 10.0) {
            d.mantissa /= 10.0;
            ++d.order;
        }
        while (d.mantissa < 1.0) {
            d.mantissa *= 10.0;
            --d.order;
        }
        return d;
    };
    const auto multiply = [&](Decimal a, Decimal b) {
        return normalise({a.mantissa * b.mantissa, a.order + b.order});
    };
    Decimal square = normalise({factor, 0});
    Decimal result{1.0, 0};
    bool first = true;
    for (unsigned remaining = static_cast<unsigned>(power);;) {
        if ((remaining & 1u) != 0) {
            result = first ? square : multiply(result, square);
            first = false;
        }
        remaining >>= 1;
        if (remaining == 0) break;
        square = multiply(square, square);
    }
    const std::int64_t order = result.order < std::numeric_limits<std::int32_t>::min()   ? std::numeric_limits<std::int32_t>::min()
                               : result.order > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                                         : result.order;
    // A mantissa in [1, 10) goes through the constructor unchanged.
    return ScientificNotation(result.mantissa, static_cast<int>(order));
}

}  // namespace Game
