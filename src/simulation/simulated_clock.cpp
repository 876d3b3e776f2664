/*
 * Advances simulated time by hand and finds local midnights under a fixed offset.
 */
#include "simulation/simulated_clock.h"

#include <cmath>

namespace Game::Simulation {

// Returns the UTC moment of local midnight: at an offset of +2 h, 23:00 UTC gives 22:00 UTC.
DateTime SimulatedClock::LocalDate(DateTime time) const {
    const auto local = std::chrono::floor<std::chrono::days>(time + _offset);
    return DateTime(local) - _offset;
}

void SimulatedClock::Advance(double seconds) {
    // The negated comparison also turns away NaN, which would otherwise stay in the carry.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    _elapsedSeconds += seconds;
    const double ticks = seconds * static_cast<double>(TimeSpan::period::den) / TimeSpan::period::num + _carry;
    const double whole = std::floor(ticks);
    _carry = ticks - whole;
    _now += TimeSpan(static_cast<TimeSpan::rep>(whole));
}

}  // namespace Game::Simulation
