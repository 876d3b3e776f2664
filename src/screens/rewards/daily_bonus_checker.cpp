/*
 * Compares the clock with the next claim date on each update and switches the marker and its
 * optional animation when the answer changes. Update does nothing until Init has supplied the
 * collection.
 */
#include "screens/rewards/daily_bonus_checker.h"

#include "engine/game_object.h"
#include "platform/services.h"
#include "ui/animations.h"
#include "ui/required.h"

namespace Game::UI {

void DailyBonusChecker::Awake() {
    QuelLibrary::UI::Required(_exclamationPoint, *this, "DailyBonusChecker", "marker");
}

void DailyBonusChecker::Init(DailyBonusCollection& dailyBonus) {
    _dailyBonus = &dailyBonus;
    _isActive = CanClaim();
    // Applied even when the state is false, because Update acts only on a change and would leave
    // the marker as the scene had it.
    Apply();
}

bool DailyBonusChecker::CanClaim() const {
    // Strictly later: at the exact date the day cannot be claimed yet.
    return Services().clock->Now() > _dailyBonus->DateNextReceive();
}

void DailyBonusChecker::Update(float) {
    if (_dailyBonus == nullptr) return;
    const bool active = CanClaim();
    if (active == _isActive) return;
    _isActive = active;
    Apply();
}

void DailyBonusChecker::Apply() {
    _exclamationPoint->SetActive(_isActive);
    if (_animation == nullptr) return;
    if (_isActive)
        _animation->StartAnimation();
    else
        _animation->StopAnimation();
}

}  // namespace Game::UI
