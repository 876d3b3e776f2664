#pragma once

#include <algorithm>
#include <cmath>

namespace Game::Hosts {

// The production ring's material parameter: degrees of the ring still open.
inline constexpr const char* RingArcParameter = "_Arc2";
// A ring is drawn in steps of its turn, 3 degrees each: a ring turning within one step shows
// the same pixels, so it changes nothing on the screen.
inline constexpr int RingSteps = 120;

// The step an arc of `closed` (0..1 of a turn) is shown at: 0 is nothing, RingSteps the whole ring.
inline int RingStep(float closed) {
    return static_cast<int>(std::lround(std::clamp(closed, 0.0f, 1.0f) * static_cast<float>(RingSteps)));
}

}  // namespace Game::Hosts
