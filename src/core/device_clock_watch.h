#pragma once

#include <chrono>

#include "platform/clock.h"

namespace Game {

// Tells a jump of the device clock (the player setting it, either way) from time passing, and
// keeps the latest device time the game has seen. While the game runs the wall clock is held
// against the time since start-up, which no setting moves; across a start or a resume only
// the latest time seen is there to compare with, so only a clock set back can be told there
// (a clock set forward while the game was away looks like time away, and counts as such).
// A jump is the amount the device clock moved beyond real time: negative when set back.
class DeviceClockWatch {
public:
    // Drift and small corrections of the clock are not jumps.
    static constexpr TimeSpan Tolerance = std::chrono::seconds(60);

    // Looks at the clock once: `latestSeen` is the latest time an earlier run saw.
    DeviceClockWatch(const Game::Platform::IClock& clock, DateTime latestSeen);

    // After a start or a resume: the jump back from the latest time seen (zero when the clock
    // is not earlier by more than the tolerance). Real time is measured from here on.
    TimeSpan Resume();
    // Each frame: the jump of the device clock since the last look, against the real time
    // elapsed (zero within the tolerance). Small differences add up until they pass it.
    TimeSpan Check();

    // The latest device time seen, counted on the clock as it now reads: after a jump back it
    // is the time the clock then read.
    DateTime LatestSeen() const { return _latest; }

    // The jump back from `latestSeen` to `now`: zero unless `now` is earlier by more than the
    // tolerance.
    static TimeSpan JumpBack(DateTime latestSeen, DateTime now);

private:
    void Anchor(DateTime now);

    const Game::Platform::IClock* _clock;
    DateTime _latest;
    DateTime _anchorWall;
    double _anchorRealtime = 0.0;
};

}  // namespace Game
