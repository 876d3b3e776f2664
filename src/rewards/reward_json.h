#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "rewards/extended_reward.h"

namespace Game {

// Authored reward entries as the content files hold them:
//   {"_icon": "<sprite id>", "_rewardData": {"_rewardType": <number>, "_count": <integer>}}
// The type is the reward type's number; a number the game does not know is kept (crediting
// ignores it). A missing icon is an empty one; a negative count is malformed. A malformed entry throws std::invalid_argument
// saying which member is wrong, for the content loader to report with the file's name.
ExtendedRewardData<int> ExtendedRewardDataFromJson(const nlohmann::json& json);
std::vector<ExtendedRewardData<int>> ExtendedRewardListFromJson(const nlohmann::json& json);

}  // namespace Game
