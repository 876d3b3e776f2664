#include "core/timer.h"

namespace Game {

void Timer::StartTimer(DateTime endTime) {
    _startTime = _clock->Now();
    _endTime = endTime;
    _isActive = true;
    Started.Invoke();
}

void Timer::Stop() {
    _isActive = false;
    Stoped.Invoke();
}

void Timer::Advance(double) {
    if (!_isActive) return;
    const Game::Platform::IClock& clock = *_clock;
    // A clock that reads earlier than the countdown's start was set back: the countdown moves
    // back with it, so a short wait (the auto-building's few seconds) never becomes hours.
    if (const DateTime now = clock.Now(); now < _startTime) {
        _endTime -= _startTime - now;
        _startTime = now;
    }
    if (clock.Now() > _endTime) {
        _isActive = false;
        Stoped.Invoke();
        return;
    }
    Tick.Invoke(_endTime - _clock->Now());
}

QuietSpan Timer::Quiet(double) const {
    if (!_isActive) return QuietSpan{};
    if (Tick.HasSubscribers() || _clock->Now() < _startTime) return QuietSpan::None();
    return QuietSpan{QuietSpan::Unbounded, _endTime};
}

}  // namespace Game
