#include "platform/standard_random.h"

#include <cmath>
#include <limits>

namespace Game::Platform {
namespace {

// A uniform whole number below n (n > 0) from the engine's 64-bit draws: a draw at or above the
// largest multiple of n is drawn again, so each value is equally likely. Written here rather
// than taken from <random>: the standard fixes the engines' output but leaves the
// distributions to each library, and libstdc++ and libc++ (the web build's) make different
// numbers of the same draws, which made the same seed a different game in the browser.
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t n) {
    constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = top - top % n;
    for (;;) {
        const std::uint64_t draw = engine();
        if (draw < limit) return draw % n;
    }
}

}  // namespace

int StandardRandom::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Below(_engine, span)));
}

float StandardRandom::Range(float a, float b) {
    if (!(b > a)) return a;
    // One of 2^24 + 1 evenly spaced points from a to b, both ends included; every step is a
    // product and a sum of doubles, which round the same everywhere.
    constexpr std::uint64_t steps = std::uint64_t{1} << 24;
    const double t = static_cast<double>(Below(_engine, steps + 1)) / static_cast<double>(steps);
    const float value = static_cast<float>(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * t);
    return value < a ? a : value > b ? b : value;
}

}  // namespace Game::Platform
