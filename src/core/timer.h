#pragma once

#include "base/event.h"
#include "core/ticker.h"
#include "platform/clock.h"

namespace Game {

// A countdown to a wall-clock end time. It reads the device clock whenever it is advanced
// rather than adding up the seconds it is given, so a countdown also runs while the
// application is paused or closed.
class Timer : public ITickable {
public:
    explicit Timer(const Game::Platform::IClock& clock) : _clock(&clock) {}

    Event<> Started;
    Event<> Stoped;
    // The time left, at every advance while running.
    Event<TimeSpan> Tick;

    bool IsActive() const { return _isActive; }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }

    // Starts (or restarts) the countdown from now to `endTime`.
    void StartTimer(DateTime endTime);
    // Stops the countdown; Stoped fires even when it was not running.
    void Stop();
    // Past the end (strictly) it stops; otherwise it ticks with the time left. The seconds
    // given are not used: only the clock counts.
    void Advance(double seconds = 0.0) override;
    // While it runs unwatched, nothing happens until the clock passes the end.
    QuietSpan Quiet(double seconds) const override;
    void AdvanceQuietly(double, std::int64_t) override {}

private:
    const Game::Platform::IClock* _clock;
    bool _isActive = false;
    DateTime _startTime{};
    DateTime _endTime{};
};

}  // namespace Game
