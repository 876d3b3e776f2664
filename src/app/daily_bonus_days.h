#pragma once

#include <string>
#include <vector>

#include "platform/assets.h"
#include "rewards/extended_reward_data.h"

namespace Game {

// One authored day of the daily-bonus calendar, as far as paying it goes.
struct DailyBonusDay {
    int Day = 0;
    std::vector<ExtendedRewardData<int>> RewardDataCollection;
};

// Every day under "DailyBonus/", ordered by day (stable for equal days). A file that is not
// JSON or holds a malformed day throws std::invalid_argument naming the file.
std::vector<DailyBonusDay> LoadDailyBonusDays(const Platform::IAssets& assets);

}  // namespace Game
