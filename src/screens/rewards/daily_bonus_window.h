#pragma once

#include <vector>

#include "rewards/daily_bonus_config.h"
#include "screens/rewards/reward_game_state.h"
#include "ui/window.h"

namespace Game::UI {

class CalendarDailyBonus;
class RewardDailyBonus;

// The daily-bonus window: the calendar and the claim panel of the day on offer. It shows
// itself at once, without an animation.
class DailyBonusWindow final : public QuelLibrary::UI::Window {
public:
    DailyBonusWindow(Fields fields, RewardDailyBonus* rewardDailyBonus,
                     CalendarDailyBonus* calendarDailyBonus)
        : Window(std::move(fields)),
          _rewardDailyBonus(rewardDailyBonus),
          _calendarDailyBonus(calendarDailyBonus) {}

    // In the start-up sequence. `configs` are the authored days, ordered by day, numbered
    // 1..N without gaps (the loader checks it).
    void Init(RewardGameState& gameState, std::vector<DailyBonusConfig> configs);

    void Open(std::function<void()> callback = nullptr) override;
    void OnShow() override;
    void OnHide() override { _changed.Reset(); }

    const std::vector<DailyBonusConfig>& GetConfigs() const { return _configs; }
    const DailyBonusConfig* GetConfig(int day) const;

protected:
    void OnAwake() override;

private:
    void OnReceivedDailyBonus(DailyBonusCollection& dailyBonus);

    RewardDailyBonus* _rewardDailyBonus;
    CalendarDailyBonus* _calendarDailyBonus;
    DailyBonusCollection* _dailyBonus = nullptr;
    std::vector<DailyBonusConfig> _configs;
    Subscription _changed;
};

}  // namespace Game::UI
