#pragma once

#include "base/event.h"
#include "engine/component.h"
#include "platform/clock.h"

namespace Game {

// A countdown to a wall-clock end time. It reads the device clock every frame rather than
// adding up frame times, so a countdown also runs while the application is paused or closed.
class Timer : public engine::Component {
public:
    Event<> Started;
    Event<> Stoped;
    // The time left, each frame while running.
    Event<TimeSpan> Tick;

    bool IsActive() const { return _isActive; }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }

    // Starts (or restarts) the countdown from now to `endTime`.
    void StartTimer(DateTime endTime);
    // Stops the countdown; Stoped fires even when it was not running.
    void Stop();

    // Past the end (strictly) it stops; otherwise it ticks with the time left.
    void Update(float deltaTime) override;

private:
    bool _isActive = false;
    DateTime _startTime{};
    DateTime _endTime{};
};

}  // namespace Game
