/*
 * Turns a press of the claim button into one payment. Init supplies the game state and builds the
 * calculator, SetRewardConfig supplies the day on offer, and ReceiveReward does nothing until both
 * have run. The display is given the same collection and config that the claim uses.
 */
#include "screens/rewards/reward_daily_bonus.h"

#include "engine/widgets/button.h"
#include "platform/services.h"
#include "screens/rewards/received_daily_bonus_window.h"
#include "screens/rewards/reward_daily_bonus_display.h"
#include "ui/required.h"

namespace Game::UI {

void RewardDailyBonus::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.receivedWindow, *this, "RewardDailyBonus", "received window");
    Required(_fields.display, *this, "RewardDailyBonus", "display");
    Required(_fields.receiveButton, *this, "RewardDailyBonus", "claim button");
    _receiveClicked = _fields.receiveButton->OnClick.Subscribe([this] { ReceiveReward(); });
}

void RewardDailyBonus::Init(RewardGameState& gameState) {
    _gameState = &gameState;
    _fields.display->Init(gameState.DailyBonus);
    _fields.receivedWindow->Init(gameState);
    _dailyBonusRewardCalculator = std::make_unique<DailyBonusRewardCalculator>(
        gameState.Currency, gameState.Factories, gameState.Knowledges, gameState.Researches,
        gameState.Boosters);
}

void RewardDailyBonus::SetRewardConfig(const DailyBonusConfig& config) {
    // Keeps the address, not a copy, so the config must stay alive until another replaces it.
    _config = &config;
    _fields.display->SetReward(config);
}

void RewardDailyBonus::ReceiveReward() {
    if (_gameState == nullptr || _config == nullptr) return;
    DailyBonusCollection& dailyBonus = _gameState->DailyBonus;
    // Checked on each press, whatever the panel shows; a press at exactly the due time passes.
    if (dailyBonus.DateNextReceive() > Services().clock->Now()) return;
    const DailyBonusConfig& config = *_config;
    // Pays first and keeps the resulting amounts, so the window shows what was really issued.
    auto rewards = _dailyBonusRewardCalculator->IssueReward(config.RewardDataCollection);
    _fields.receivedWindow->Open(std::move(rewards), config.Day);
    dailyBonus.OnBonusReceived();
}

}  // namespace Game::UI
