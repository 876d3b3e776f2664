#pragma once

#include <string>
#include <vector>

#include "rewards/extended_reward.h"

namespace Game {

// Which cell template draws a calendar day; it changes nothing but the look.
enum class DailyBonusType : int { Small = 0, Middle = 1, Big = 2 };

// One authored day of the daily-bonus calendar.
struct DailyBonusConfig {
    // 1-based; the days of the calendar are 1..N without gaps or repeats.
    int Day = 0;
    // The calendar row the day is drawn in, 1-based.
    int Line = 1;
    DailyBonusType Type = DailyBonusType::Small;
    std::string Icon;
    std::string SmallIcon;
    // The number printed on the cell ("x{0}"); shown only, never paid.
    int Count = 0;
    // What the day pays.
    std::vector<ExtendedRewardData<int>> RewardDataCollection;
};

}  // namespace Game
