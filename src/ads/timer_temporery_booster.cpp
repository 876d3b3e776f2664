/*
 * Starts a countdown toward a booster's end time, both on being shown and on each later change the
 * booster reports. Hiding ends the subscription; the booster itself is remembered for the next
 * show.
 */
#include "ads/timer_temporery_booster.h"

#include "engine/game_object.h"

namespace Game {

void TimerTemporeryBooster::Awake() {
    if (_timer != nullptr) return;
    auto* frameTimer = GameObject().GetComponent<QuelLibrary::UI::FrameTimer>();
    if (frameTimer == nullptr) frameTimer = GameObject().AddComponent<QuelLibrary::UI::FrameTimer>();
    _timer = &frameTimer->Timer();
}

void TimerTemporeryBooster::Init(TemporeryBooster& booster) {
    _booster = &booster;
    // Given while already shown: bind now, as a show would have.
    if (IsShown()) Subscribe();
}

void TimerTemporeryBooster::OnShow() { Subscribe(); }

void TimerTemporeryBooster::OnHide() { _timeChanged.Reset(); }

void TimerTemporeryBooster::Subscribe() {
    _timeChanged.Reset();
    if (_booster == nullptr) return;
    // The subscription brings only later changes, so a booster already running is applied here.
    ApplyState(*_booster);
    _timeChanged = _booster->TimeChanged.Subscribe([this](TemporeryBooster& booster) { ApplyState(booster); });
}

void TimerTemporeryBooster::ApplyState(TemporeryBooster& booster) {
    if (_timer != nullptr && booster.IsActive()) _timer->StartTimer(booster.EndTime());
}

}  // namespace Game
