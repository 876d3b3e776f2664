#pragma once

#include <cstdint>
#include <limits>

namespace Game {

// Counts are ints in the saved game (stocks, units per cycle, days, steps). Sums and products
// can pass the int range in a long run or from a damaged save; they stop at the int limits
// instead of wrapping round to a negative number.
inline int SaturatingMultiply(int a, int b) {
    const std::int64_t product = static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b);
    if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

inline int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b);
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

inline int SaturatingSubtract(int a, int b) {
    const std::int64_t difference = static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b);
    if (difference > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (difference < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(difference);
}

// One more on a day or step counter that may already stand at the largest int.
inline void IncrementCounter(int& counter) { counter = SaturatingAdd(counter, 1); }

}  // namespace Game
