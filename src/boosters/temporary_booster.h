#pragma once

#include "boosters/booster.h"
#include "core/currency.h"
#include "base/event.h"
#include "platform/clock.h"

namespace Game {

// A multiplier that counts while the device clock is before its end time. Grants of time
// stack onto a running booster and start from now on an expired one. Reading IsActive never
// changes anything: the only place an expiry becomes an ActiveChanged(false) event is
// CheckExpired, which the expiry tracker calls every frame.
class TemporaryBooster : public IBooster, public IAdditive<TimeSpan> {
public:
    // Value = `value`, EndTime = now + `time`. The stored flag is set without an event.
    TemporaryBooster(const Game::Platform::IClock& clock, int value, TimeSpan time);
    TemporaryBooster(const TemporaryBooster&) = delete;
    TemporaryBooster& operator=(const TemporaryBooster&) = delete;
    ~TemporaryBooster() override = default;

    // Raised after every grant of time.
    Event<TemporaryBooster&> TimeChanged;

    // The stored flag is set and the end time is still ahead.
    bool IsActive() const override;
    void SetValue(double value) override;
    void SetActive(bool isActive) override;
    double Value() const override { return _value; }

    // Extends the end time by `time` (from now when it has already passed), sets the flag and
    // raises ActiveChanged(true), then TimeChanged. A negative span is treated as zero, so a
    // grant can never shorten a booster; the end time stops at the clock's last instant.
    void Add(TimeSpan time) override;

    // The device clock jumped by `jump`: the end time moves with it, so the booster keeps the
    // time it had left. TimeChanged is raised (the countdowns restart); nothing else is.
    void MoveTimes(TimeSpan jump);

    DateTime EndTime() const { return _endTime; }
    // The stored flag alone, regardless of the clock.
    bool IsFlagged() const { return _isActive; }

    // Turns an elapsed end time into an event: when the flag is set and EndTime is not later
    // than `now`, clears the flag and raises ActiveChanged(false). True when it did.
    bool CheckExpired(DateTime now);

protected:
    const Game::Platform::IClock& Clock() const { return *_clock; }

private:
    const Game::Platform::IClock* _clock;
    bool _isActive = false;
    double _value = 0.0;
    DateTime _endTime;
};

}  // namespace Game
