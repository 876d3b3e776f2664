/*
 * Binds the calendar and the claim panel to the daily-bonus progress. Init hands both their data
 * and picks the day after the last one received; from then on a Changed event, while the window is
 * shown, moves the claim panel on through OnReceivedDailyBonus. OnShow subscribes and catches up,
 * and OnHide drops the subscription.
 */
#include "screens/rewards/daily_bonus_window.h"

#include <stdexcept>

#include "engine/game_object.h"
#include "screens/rewards/calendar_daily_bonus.h"
#include "screens/rewards/reward_daily_bonus.h"
#include "ui/required.h"

namespace Game::UI {

void DailyBonusWindow::OnAwake() {
    using QuelLibrary::UI::Required;
    Required(_rewardDailyBonus, *this, "DailyBonusWindow", "claim panel");
    Required(_calendarDailyBonus, *this, "DailyBonusWindow", "calendar");
}

void DailyBonusWindow::Init(RewardGameState& gameState, std::vector<DailyBonusConfig> configs) {
    if (configs.empty()) throw std::invalid_argument("the daily-bonus calendar has no days");
    _rewardDailyBonus->Init(gameState);
    _configs = std::move(configs);
    _dailyBonus = &gameState.DailyBonus;
    // A finished cycle restarts before the calendar and panel are filled: with 7 configs and 7
    // days received, the lookup below would otherwise ask for day 8 and throw.
    if (_dailyBonus->DaysReceived() >= static_cast<int>(_configs.size())) _dailyBonus->ResetDays();
    _calendarDailyBonus->Init(*_dailyBonus, _configs);
    const DailyBonusConfig* day = GetConfig(_dailyBonus->DaysReceived() + 1);
    if (day == nullptr) throw std::invalid_argument("the daily-bonus calendar has a gap in its days");
    _rewardDailyBonus->SetRewardConfig(*day);
    // A window shown before Init left OnShow early without subscribing, so it is run again now
    // that _dailyBonus is set.
    if (IsShown()) OnShow();
}

void DailyBonusWindow::Open(std::function<void()> callback) {
    ShowRoot();
    if (callback) callback();
}

void DailyBonusWindow::OnShow() {
    Window::OnShow();
    if (_dailyBonus == nullptr) return;
    _changed = _dailyBonus->Changed.Subscribe(
        [this](DailyBonusCollection& changed) { OnReceivedDailyBonus(changed); });
    // A claim made while the window was hidden (the model-call autoplayer claims without it)
    // must not leave the claim panel on the day already paid.
    OnReceivedDailyBonus(*_dailyBonus);
}

// The pointer leads into _configs and goes stale once Init replaces that vector; null means no
// such day.
const DailyBonusConfig* DailyBonusWindow::GetConfig(int day) const {
    for (const DailyBonusConfig& config : _configs)
        if (config.Day == day) return &config;
    return nullptr;
}

void DailyBonusWindow::OnReceivedDailyBonus(DailyBonusCollection& dailyBonus) {
    if (dailyBonus.DaysReceived() >= _calendarDailyBonus->CountDays()) {
        dailyBonus.ResetDays();
        return;
    }
    if (const DailyBonusConfig* day = GetConfig(dailyBonus.DaysReceived() + 1))
        _rewardDailyBonus->SetRewardConfig(*day);
}

}  // namespace Game::UI
