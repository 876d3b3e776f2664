#pragma once

#include <string>
#include <vector>

#include "platform/assets.h"
#include "rewards/extended_reward.h"

namespace Game {

// The folder the free chests are authored in, one file per chest.
inline constexpr const char* FreeDailyChestFolder = "FreeDailyChest";

// One authored chest: the chest counter value it belongs to, its picture and what it pays.
struct FreeDailyChestConfig {
    std::string Icon;
    int Id = 0;
    std::vector<ExtendedRewardData<int>> Content;
};

// Every chest under "FreeDailyChest/", ordered by Id (the first one is the chest every day
// past the last authored one gets). At least one chest, each an object with a whole-number
// `Id` of at least 1 (no two alike), a text `Icon` and a list of well-formed reward entries;
// anything else throws CatalogueError naming the file and the member.
std::vector<FreeDailyChestConfig> LoadFreeDailyChestConfigs(const Platform::IAssets& assets);

// The chest of counter value `day`: the config with that Id, or the first config when there
// is none. `configs` must not be empty.
const FreeDailyChestConfig& SelectFreeDailyChest(const std::vector<FreeDailyChestConfig>& configs, int day);

}  // namespace Game
