/*
 * Claims a daily bonus: a click on the claim button pays the configured day through the reward
 * calculator, hands the paid rewards to the received window and then records the claim. The due
 * date in the shared DailyBonus collection decides whether a claim goes through. Init and
 * SetRewardConfig may run in either order, but until both have run a claim does nothing.
 */
#include "screens/rewards/reward_daily_bonus.h"

#include "engine/widgets/button.h"
#include "platform/services.h"
#include "screens/rewards/recived_daily_bonus_window.h"
#include "screens/rewards/reward_daily_bonus_display.h"
#include "ui/required.h"

namespace Game::UI {

void RewardDailyBonus::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.recivedWindow, *this, "RewardDailyBonus", "received window");
    Required(_fields.display, *this, "RewardDailyBonus", "display");
    Required(_fields.reciveButton, *this, "RewardDailyBonus", "claim button");
    _reciveClicked = _fields.reciveButton->OnClick.Subscribe([this] { ReciveReward(); });
}

void RewardDailyBonus::Init(RewardGameState& gameState) {
    _gameState = &gameState;
    _fields.display->Init(gameState.DailyBonus);
    _fields.recivedWindow->Init(gameState);
    _dailyBonusRewardCalculator = std::make_unique<DailyBonusRewardCalculator>(
        gameState.Currency, gameState.Factories, gameState.Knowledges, gameState.Researches,
        gameState.Boosters);
}

void RewardDailyBonus::SetRewardConfig(const DailyBonusConfig& config) {
    // Kept by address, so the config must outlive its use here.
    _config = &config;
    _fields.display->SetReward(config);
}

void RewardDailyBonus::ReciveReward() {
    if (_gameState == nullptr || _config == nullptr) return;
    DailyBonusCollection& dailyBonus = _gameState->DailyBonus;
    // The claim checks the date itself and does not rely on the panel being hidden; at exactly the
    // due time it goes through.
    if (dailyBonus.DateNextRecive() > Services().clock->Now()) return;
    const DailyBonusConfig& config = *_config;
    auto rewards = _dailyBonusRewardCalculator->IssueReward(config.RewardDataCollection);
    _fields.recivedWindow->Open(std::move(rewards), config.Day);
    dailyBonus.OnBonusRecived();
}

}  // namespace Game::UI
