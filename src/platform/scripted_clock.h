#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/system_clock.h"

namespace Game::Platform {

// The clock of a scripted run. It moves only when the run moves it: each frame the script
// plays, a suspension, the player setting the device clock. So a replay reads the same times
// on every machine, however fast it draws. Local dates follow the machine's time zone (TZ),
// as the system clock's do.
class ScriptedClock final : public IClock {
public:
    explicit ScriptedClock(DateTime start) : _now(start) {}

    DateTime Now() const override { return _now; }
    DateTime LocalDate(DateTime time) const override { return _zone.LocalDate(time); }
    std::chrono::seconds UtcOffset(DateTime time) const override { return _zone.UtcOffset(time); }
    double RealtimeSinceStartup() const override { return std::chrono::duration<double>(_realtime).count(); }

    // Time passes (a frame, the application suspended): the wall clock and the time since
    // start-up move together. A negative or non-finite span is ignored.
    void Advance(double seconds);
    // The device's clock is set forward (positive) or back; the time since start-up, which a
    // phone's monotonic clock gives, does not move.
    void Shift(double seconds);

private:
    DateTime _now;
    TimeSpan _realtime{0};
    // The fraction of a clock tick each step rounded away, carried into the next, so that many
    // frames add up to exactly the time of one long wait.
    double _carry = 0.0;
    SystemClock _zone;
};

// "2026-03-10T17:00:00Z" (UTC, whole seconds); nothing for any other text.
std::optional<DateTime> ParseUtcTime(const std::string& text);

}  // namespace Game::Platform
