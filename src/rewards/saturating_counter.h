#pragma once

#include <limits>

namespace Game {

// One more on a day or step counter. A counter read from a damaged save may already stand at
// the largest int; it stays there instead of wrapping round to a negative day.
inline void IncrementCounter(int& counter) {
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

}  // namespace Game
