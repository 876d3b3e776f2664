#include "platform/standard_random.h"

#include <cmath>
#include <limits>

namespace Game::Platform {

int StandardRandom::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(_engine);
}

float StandardRandom::Range(float a, float b) {
    if (!(b > a)) return a;
    // uniform_real_distribution is half-open; widening the top by one step makes b reachable.
    const float top = std::nextafter(b, std::numeric_limits<float>::infinity());
    const float value = std::uniform_real_distribution<float>(a, top)(_engine);
    return value > b ? b : value;
}

}  // namespace Game::Platform
