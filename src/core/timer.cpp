/*
 * Runs a countdown by comparing the clock with a stored end time on each update, reporting through
 * events.
 */
#include "core/timer.h"

#include "platform/services.h"

namespace Game {

void Timer::StartTimer(DateTime endTime) {
    _startTime = Services().clock->Now();
    _endTime = endTime;
    _isActive = true;
    Started.Invoke();
}

void Timer::Stop() {
    _isActive = false;
    Stoped.Invoke();
}

void Timer::Update(float) {
    if (!_isActive) return;
    const Platform::IClock& clock = *Services().clock;
    if (clock.Now() > _endTime) {
        // Cleared before the event, so a handler that calls StartTimer leaves the timer running.
        _isActive = false;
        Stoped.Invoke();
        return;
    }
    Tick.Invoke(_endTime - clock.Now());
}

}  // namespace Game
