#pragma once

#include <cstdint>

#include "boosters/booster_type.h"

namespace Game {

// What an authored reward entry pays. The gaps are part of the encoding: 1..4 are the point
// types, 51..54 the booster types (the booster type plus 50). `NULL` cannot be an enumerator
// in C++ (it is a macro), so the zero member is `Null`.
enum class RewardType : std::int32_t {
    Null = 0,
    Gems = 1,
    Coins = 2,
    KnowledgePoints = 3,
    ResearchPoints = 4,
    CoinBooster = 51,
    ResearchBooster = 52,
    AutoTradeBooster = 53,
    KnowledgeBooster = 54,
};

// Gems, coins, knowledge points and research points.
constexpr bool IsPointReward(RewardType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 1 && value <= 4;
}

// Minutes of one of the four temporary boosters.
constexpr bool IsBoosterReward(RewardType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value > 50 && value <= 54;
}

// The booster a booster reward grants: the reward type minus 50; Null for any other type.
constexpr BoosterType RewardBoosterType(RewardType type) {
    if (!IsBoosterReward(type)) return BoosterType::Null;
    return static_cast<BoosterType>(static_cast<std::int32_t>(type) - 50);
}

}  // namespace Game
