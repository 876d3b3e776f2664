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

class RecivedDailyBonusWindow;
class RewardDailyBonusDisplay;

// The claim panel: the day on offer and its claim button.
class RewardDailyBonus final : public engine::Component {
public:
    struct Fields {
        RecivedDailyBonusWindow* recivedWindow = nullptr;
        RewardDailyBonusDisplay* display = nullptr;
        engine::Button* reciveButton = nullptr;
    };

    explicit RewardDailyBonus(Fields fields) : _fields(fields) {}

    void Awake() override;
    void Init(RewardGameState& gameState);
    void SetRewardConfig(const DailyBonusConfig& config);
    const DailyBonusConfig* Config() const { return _config; }

    // Pays the day on offer, shows what was paid and starts the wait; nothing while the wait
    // runs (a second tap included).
    void ReciveReward();

private:
    Fields _fields;
    RewardGameState* _gameState = nullptr;
    const DailyBonusConfig* _config = nullptr;
    std::unique_ptr<DailyBonusRewardCalculator> _dailyBonusRewardCalculator;
    Subscription _reciveClicked;
};

}  // namespace Game::UI
