#pragma once

#include <memory>
#include <vector>

#include "rewards/daily_bonus_config.h"
#include "platform/assets.h"
#include "platform/clock.h"
#include "rewards/daily_bonus_reward_calculator.h"

namespace Game {

class GameInfo;

// The daily-bonus window and its claim panel, as far as a game without a screen needs them:
// the authored days, the day on offer and the claim. A screen shows the same model; the
// model-call autoplayer claims through this object in either case.
class DailyBonusCalendar {
public:
    // The window's set-up in the start-up sequence: loads and checks the days (CatalogueError
    // naming the file at fault) and, when the saved count has reached the last day, starts the
    // calendar again at day 1 (the save stores never hand over a count below 0).
    void Init(GameInfo& gameInfo, const Platform::IAssets& assets, const Game::Platform::IClock& clock);
    // Beside a daily-bonus window, which has set the days up: the calendar claims the same
    // days and leaves the start-up step to the window. Both claim through one waiting period,
    // so a day is paid once whichever claims it.
    void Init(GameInfo& gameInfo, std::vector<DailyBonusConfig> days, const Game::Platform::IClock& clock);

    const std::vector<DailyBonusConfig>& Configs() const { return _configs; }
    // The day after the last one claimed.
    const DailyBonusConfig* DayOnOffer() const;
    // True once the waiting period after the last claim is over (strictly after its end).
    bool CanClaim() const;
    // The claim button: pays the day on offer at once, priced against the current income,
    // starts the 480-minute wait, and after the last day starts the calendar again at day 1.
    // Returns what was paid, one entry per authored entry; nothing while the wait runs.
    std::vector<ExtendedRewardData<RewardObject>> ReceiveReward();

private:
    void ResetWhenPastTheEnd();

    GameInfo* _gameInfo = nullptr;
    const Game::Platform::IClock* _clock = nullptr;
    std::vector<DailyBonusConfig> _configs;
    std::unique_ptr<DailyBonusRewardCalculator> _dailyBonusRewardCalculator;
};

}  // namespace Game
