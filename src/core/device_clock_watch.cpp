#include "core/device_clock_watch.h"

#include <algorithm>

namespace Game {

DeviceClockWatch::DeviceClockWatch(const Game::Platform::IClock& clock, DateTime latestSeen)
    : _clock(&clock), _latest(latestSeen) {
    Anchor(clock.Now());
}

TimeSpan DeviceClockWatch::JumpBack(DateTime latestSeen, DateTime now) {
    if (now >= latestSeen || latestSeen - now <= Tolerance) return TimeSpan::zero();
    return now - latestSeen;
}

TimeSpan DeviceClockWatch::Resume() {
    const DateTime now = _clock->Now();
    const TimeSpan jump = JumpBack(_latest, now);
    _latest = jump != TimeSpan::zero() ? now : std::max(_latest, now);
    Anchor(now);
    return jump;
}

TimeSpan DeviceClockWatch::Check() {
    const DateTime now = _clock->Now();
    const double realtime = _clock->RealtimeSinceStartup();
    const auto elapsed = std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(realtime - _anchorRealtime));
    const TimeSpan drift = now - (_anchorWall + elapsed);
    if (drift > Tolerance || drift < -Tolerance) {
        // Everything the game keeps is moved by the jump, so the clock as it now reads is the
        // latest time seen, whichever way it went.
        _latest = now;
        Anchor(now);
        return drift;
    }
    _latest = std::max(_latest, now);
    return TimeSpan::zero();
}

void DeviceClockWatch::Anchor(DateTime now) {
    _anchorWall = now;
    _anchorRealtime = _clock->RealtimeSinceStartup();
}

}  // namespace Game
