/*
 * Loads the authored free chests and picks one by the chest counter. Each file goes through
 * ReadChest, then the shared folder loader sorts by Id and refuses duplicates before the paths are
 * dropped. That order matters later, because selection falls back to the first element.
 */
#include "rewards/free_daily_chest_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "rewards/content_fields.h"
#include "rewards/reward_json.h"

namespace Game {

namespace {

FreeDailyChestConfig ReadChest(const std::string& text) {
    const nlohmann::json json = ParseContentObject(text);
    FreeDailyChestConfig config;
    config.Id = ReadContentInt(json, "Id", 0, true, 1);
    config.Icon = ReadContentText(json, "Icon");
    // An absent Content is passed on as a null value, so the reward list reader alone decides how
    // a missing list is treated.
    const auto content = json.find("Content");
    config.Content = ExtendedRewardListFromJson(content == json.end() ? nlohmann::json() : *content);
    return config;
}

}  // namespace

std::vector<FreeDailyChestConfig> LoadFreeDailyChestConfigs(const Platform::IAssets& assets) {
    return ContentConfigs(LoadContentFolder<FreeDailyChestConfig>(
        assets, FreeDailyChestFolder, ReadChest, [](const FreeDailyChestConfig& chest) { return chest.Id; },
        "there is no free chest", "Id"));
}

// With Ids 1 to 7, day 3 gives chest 3 and day 8 gives chest 1. The result refers into `configs`,
// so the vector must outlive it and stay unmodified while it is used.
const FreeDailyChestConfig& SelectFreeDailyChest(const std::vector<FreeDailyChestConfig>& configs, int day) {
    if (configs.empty()) throw std::invalid_argument("there is no free chest to choose from");
    const auto it = std::find_if(configs.begin(), configs.end(),
                                 [day](const FreeDailyChestConfig& config) { return config.Id == day; });
    return it != configs.end() ? *it : configs.front();
}

}  // namespace Game
