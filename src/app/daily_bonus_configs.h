#pragma once

#include <vector>

#include "rewards/daily_bonus_config.h"
#include "platform/assets.h"

namespace Game {

// The folder the calendar's days are authored in, one file per day.
inline constexpr const char* DailyBonusFolder = "DailyBonus";

// Every day under "DailyBonus/", ordered by day, checked as a whole: at least one day, the
// days numbered 1..N without gaps or repeats, each file a JSON object with a whole-number
// `Day` of at least 1, a `Line` of at least 1, a known `Type`, texts for the icons, a
// whole-number `Count` and a list of well-formed reward entries. Anything else throws
// CatalogueError with the name of the file at fault, so bad content stops the game at
// start-up instead of surfacing at the first claim.
std::vector<DailyBonusConfig> LoadDailyBonusConfigs(const Platform::IAssets& assets);

}  // namespace Game
