#include "rewards/reward_json.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Game {

namespace {

int ReadInt(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) throw std::invalid_argument(std::string("reward entry: missing ") + name);
    if (!it->is_number_integer())
        throw std::invalid_argument(std::string("reward entry: ") + name + " is not a whole number");
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::invalid_argument(std::string("reward entry: ") + name + " is out of range");
    return static_cast<int>(value);
}

}  // namespace

ExtendedRewardData<int> ExtendedRewardDataFromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::invalid_argument("reward entry: not an object");
    std::string icon;
    if (const auto it = json.find("_icon"); it != json.end() && !it->is_null()) {
        if (!it->is_string()) throw std::invalid_argument("reward entry: _icon is not a text");
        icon = it->get<std::string>();
    }
    const auto data = json.find("_rewardData");
    if (data == json.end() || !data->is_object())
        throw std::invalid_argument("reward entry: missing _rewardData");
    const int type = ReadInt(*data, "_rewardType");
    // A type the game does not know would only be found when the player takes the gift.
    const RewardType rewardType = static_cast<RewardType>(type);
    if (type != 0 && !IsPointReward(rewardType) && !IsBoosterReward(rewardType))
        throw std::invalid_argument("reward entry: _rewardType " + std::to_string(type) +
                                    " is not a reward type (1 to 4 or 51 to 54)");
    const int count = ReadInt(*data, "_count");
    // Every kind of reward counts up from zero: a negative count would be refused by the
    // wallet only when the player takes the gift, in the middle of play.
    if (count < 0) throw std::invalid_argument("reward entry: _count is negative");
    return ExtendedRewardData<int>(std::move(icon), RewardData<int>(rewardType, count));
}

std::vector<ExtendedRewardData<int>> ExtendedRewardListFromJson(const nlohmann::json& json) {
    std::vector<ExtendedRewardData<int>> rewards;
    if (json.is_null()) return rewards;  // an absent list counts as empty
    if (!json.is_array()) throw std::invalid_argument("reward list: not a list");
    rewards.reserve(json.size());
    for (const auto& entry : json) rewards.push_back(ExtendedRewardDataFromJson(entry));
    return rewards;
}

}  // namespace Game
