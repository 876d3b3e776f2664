#pragma once

#include <memory>

#include "engine/component.h"
#include "rewards/daily_bonus_config.h"
#include "rewards/daily_bonus_reward_calculator.h"
#include "screens/rewards/reward_game_state.h"

namespace engine {
class Button;
}

namespace Game::UI {

class ReceivedDailyBonusWindow;
class RewardDailyBonusDisplay;

// The claim panel: the day on offer and its claim button.
class RewardDailyBonus final : public engine::Component {
public:
    struct Fields {
        ReceivedDailyBonusWindow* receivedWindow = nullptr;
        RewardDailyBonusDisplay* display = nullptr;
        engine::Button* receiveButton = nullptr;
    };

    explicit RewardDailyBonus(Fields fields) : _fields(fields) {}

    void Awake() override;
    void Init(RewardGameState& gameState);
    void SetRewardConfig(const DailyBonusConfig& config);
    const DailyBonusConfig* Config() const { return _config; }

    // Pays the day on offer, shows what was paid and starts the wait; nothing while the wait
    // runs (a second tap included).
    void ReceiveReward();

private:
    Fields _fields;
    RewardGameState* _gameState = nullptr;
    const DailyBonusConfig* _config = nullptr;
    std::unique_ptr<DailyBonusRewardCalculator> _dailyBonusRewardCalculator;
    Subscription _receiveClicked;
};

}  // namespace Game::UI
