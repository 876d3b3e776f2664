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
    if (_clock->Now() > _endTime) {
        _isActive = false;
        Stoped.Invoke();
        return;
    }
    Tick.Invoke(_endTime - _clock->Now());
}

}  // namespace Game
