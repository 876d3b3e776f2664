/*
 * Keeps a timer aimed at a booster's end time while the component is shown. Init and OnShow both
 * lead to Subscribe, which replaces the subscription, and OnHide drops it.
 */
#include "ads/timer_temporary_booster.h"

#include "engine/game_object.h"

namespace QuelLibrary::Ads {

void TimerTemporaryBooster::Awake() {
    // A timer set before Awake is kept, and no FrameTimer is added.
    if (_timer != nullptr) return;
    auto* frameTimer = GameObject().GetComponent<QuelLibrary::UI::FrameTimer>();
    if (frameTimer == nullptr) frameTimer = GameObject().AddComponent<QuelLibrary::UI::FrameTimer>();
    _timer = &frameTimer->Timer();
}

void TimerTemporaryBooster::Init(Game::TemporaryBooster& booster) {
    _booster = &booster;
    // Given while already shown: bind now, as a show would have.
    if (IsShown()) Subscribe();
}

void TimerTemporaryBooster::OnShow() { Subscribe(); }

void TimerTemporaryBooster::OnHide() { _timeChanged.Reset(); }

void TimerTemporaryBooster::Subscribe() {
    _timeChanged.Reset();
    if (_booster == nullptr) return;
    ApplyState(*_booster);
    _timeChanged = _booster->TimeChanged.Subscribe([this](Game::TemporaryBooster& booster) { ApplyState(booster); });
}

void TimerTemporaryBooster::ApplyState(Game::TemporaryBooster& booster) {
    // An inactive booster leaves the timer as it is.
    if (_timer != nullptr && booster.IsActive()) _timer->StartTimer(booster.EndTime());
}

}  // namespace QuelLibrary::Ads
