/*
 * Runs one factory's production clock through a state pointer that leads either to its own copy or
 * to a slot in a timer's table. Start picks the length, added time moves the clock, and
 * AfterAdvance ends the cycle and reports progress.
 */
#include "production/production_progress.h"

#include "production/production_timer.h"

namespace Game {

ProductionProgress::ProductionProgress(Platform::IRandom& random) : _random(&random) {
    _ownState.TimeProduction = DefaultTimeProduction;
    ProgressChanged.CountInto(&_ownState.Listeners);
}

ProductionProgress::~ProductionProgress() {
    if (_timer != nullptr) _timer->Forget(_timerIndex);
    // The own state is declared after the event and so goes first; the count must not point there
    // when the event is destroyed.
    ProgressChanged.CountInto(nullptr);
}

void ProductionProgress::Start() {
    _state->TimeProduction = _random->Range(MinTimeProduction, MaxTimeProduction);
    _state->IsProduces = true;
}

void ProductionProgress::AddTime(float value) {
    if (!_state->IsProduces || !(value >= 0.0f)) return;
    _state->CurrentTimeProduction += value;
    AfterAdvance();
}

void ProductionProgress::AfterAdvance() {
    if (_state->CurrentTimeProduction >= _state->TimeProduction) {
        // Reset before the event, so a handler can call Start at once. With a length of 5.0, a
        // clock at 5.2 becomes 0, and listeners then get 0 rather than 1.
        _state->CurrentTimeProduction = 0.0f;
        _state->IsProduces = false;
        ProgressEnded.Invoke();
    }
    // The listeners are counted next to the cycle's clock, so an unwatched progress does not
    // read its event at all.
    if (_state->Listeners != 0) ProgressChanged.Invoke(_state->CurrentTimeProduction / _state->TimeProduction);
}

void ProductionProgress::Bind(ProductionTimer& timer, std::size_t index, ProductionProgressState& state) {
    state = *_state;
    _state = &state;
    _timer = &timer;
    _timerIndex = index;
    ProgressChanged.CountInto(&state.Listeners);
}

void ProductionProgress::Unbind() {
    _ownState = *_state;
    _state = &_ownState;
    _timer = nullptr;
    ProgressChanged.CountInto(&_ownState.Listeners);
}

}  // namespace Game
