#pragma once

#include "platform/clock.h"

namespace Game::Simulation {

// The clock of a simulated run: it stands still until the simulator moves it, and keeps local
// time at a fixed offset from UTC (UTC itself unless told otherwise), so that a run is the same
// on every machine.
class SimulatedClock final : public Game::Platform::IClock {
public:
    explicit SimulatedClock(DateTime start, std::chrono::seconds utcOffset = std::chrono::seconds(0))
        : _now(start), _offset(utcOffset) {}

    DateTime Now() const override { return _now; }
    DateTime LocalDate(DateTime time) const override;
    std::chrono::seconds UtcOffset(DateTime) const override { return _offset; }
    double RealtimeSinceStartup() const override { return _elapsedSeconds; }

    // Moves the clock forward; a negative span is ignored (simulated time never runs back).
    void Advance(double seconds);
    // Moves the wall clock alone, as when the player's device clock is changed or the game is
    // closed for a while; the time since start-up does not move.
    void Set(DateTime now) { _now = now; }
    double ElapsedSeconds() const { return _elapsedSeconds; }

private:
    DateTime _now;
    std::chrono::seconds _offset;
    double _elapsedSeconds = 0.0;
    // Fractions of a clock tick left over from earlier advances, so that many small steps add
    // up to exactly the same time as one large one.
    double _carry = 0.0;
};

}  // namespace Game::Simulation
