#include "boosters/temporary_booster.h"

#include <algorithm>

#include "platform/local_day.h"

namespace Game {

TemporaryBooster::TemporaryBooster(const Game::Platform::IClock& clock, int value, TimeSpan time)
    : _clock(&clock), _isActive(true), _value(static_cast<double>(value)),
      _endTime(clock.Now() + std::max(time, TimeSpan::zero())) {}

bool TemporaryBooster::IsActive() const { return _isActive && _endTime > _clock->Now(); }

void TemporaryBooster::SetValue(double value) {
    _value = value;
    ValueChanged.Invoke(_value);
}

void TemporaryBooster::SetActive(bool isActive) {
    _isActive = isActive;
    ActiveChanged.Invoke(_isActive);
}

void TemporaryBooster::Add(TimeSpan time) {
    const DateTime now = _clock->Now();
    if (_endTime < now) _endTime = now;
    // Grants stack without bound; one that would pass the last instant the clock can hold
    // ends there instead of wrapping round into the past.
    const TimeSpan grant = std::max(time, TimeSpan::zero());
    _endTime = _endTime > DateTime::max() - grant ? DateTime::max() : _endTime + grant;
    SetActive(true);
    TimeChanged.Invoke(*this);
}

void TemporaryBooster::MoveTimes(TimeSpan jump) {
    _endTime = Platform::AddSaturating(_endTime, jump);
    TimeChanged.Invoke(*this);
}

bool TemporaryBooster::CheckExpired(DateTime now) {
    if (!_isActive || _endTime > now) return false;
    SetActive(false);
    return true;
}

}  // namespace Game
