/*
 * Switches between the claim panel and the countdown by comparing the clock with the collection's
 * next claim date. While shown it follows the collection's two events and the timer's stop; hiding
 * drops all three, and the next OnShow reads the state afresh.
 */
#include "screens/rewards/reward_daily_bonus_display.h"

#include <fmt/format.h>

#include "core/timer.h"
#include "engine/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/services.h"
#include "screens/timer_displays.h"
#include "ui/required.h"

namespace Game::UI {

void RewardDailyBonusDisplay::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.rewardPanel, *this, "RewardDailyBonusDisplay", "reward panel");
    Required(_fields.timerPanel, *this, "RewardDailyBonusDisplay", "timer panel");
    Required(_fields.timer, *this, "RewardDailyBonusDisplay", "timer");
}

void RewardDailyBonusDisplay::Init(DailyBonusCollection& dailyBonus) {
    if (_fields.timerDisplay != nullptr) _fields.timerDisplay->Init(_timeConverter);
    _dailyBonus = &dailyBonus;
    // When the component was shown before Init, OnShow returned early for want of a collection, so
    // it is run again here.
    if (IsShown()) OnShow();
}

bool RewardDailyBonusDisplay::CanClaim() const {
    // Strictly later: with the next claim at 1000, a clock of 1000 gives false and 1001 gives
    // true.
    return Services().clock->Now() > _dailyBonus->DateNextReceive();
}

void RewardDailyBonusDisplay::OnShow() {
    if (_dailyBonus == nullptr) return;
    SetActiveReward(CanClaim());
    _fields.timer->StartTimer(_dailyBonus->DateNextReceive());
    _changed = _dailyBonus->Changed.Subscribe(
        [this](DailyBonusCollection& changed) { OnChangeDailyBonus(changed); });
    _dateMoved = _dailyBonus->DateMoved.Subscribe(
        [this](DailyBonusCollection& moved) { OnChangeDailyBonus(moved); });
    // Doesn't ask CanClaim, which would still say no at the exact moment the wait ends.
    _stoped = _fields.timer->Stoped.Subscribe([this] { SetActiveReward(true); });
}

void RewardDailyBonusDisplay::OnHide() {
    _changed.Reset();
    _dateMoved.Reset();
    _stoped.Reset();
}

void RewardDailyBonusDisplay::OnChangeDailyBonus(DailyBonusCollection& dailyBonus) {
    _fields.timer->StartTimer(dailyBonus.DateNextReceive());
    // Set after the timer restarts, so the clock comparison has the last word on which panel
    // shows.
    SetActiveReward(CanClaim());
}

void RewardDailyBonusDisplay::SetReward(const DailyBonusConfig& config) {
    if (_fields.icon != nullptr) _fields.icon->SetSprite(config.Icon);
    if (_fields.countText != nullptr) _fields.countText->SetText(fmt::format("×{}", config.Count));
}

void RewardDailyBonusDisplay::SetActiveReward(bool isActive) {
    _fields.rewardPanel->SetActive(isActive);
    _fields.timerPanel->SetActive(!isActive);
}

}  // namespace Game::UI
