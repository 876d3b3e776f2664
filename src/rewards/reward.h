#pragma once

#include <string>
#include <utility>
#include <variant>

#include "core/scientific_notation.h"
#include "rewards/reward_type.h"

namespace Game {

// One reward: what it pays and how much. Immutable.
template <typename T>
class RewardData {
public:
    RewardData(Game::RewardType rewardType, T count) : _rewardType(rewardType), _count(std::move(count)) {}

    Game::RewardType RewardType() const { return _rewardType; }
    const T& Count() const { return _count; }

private:
    Game::RewardType _rewardType;
    T _count;
};

// The count of a priced entry of either kind: nothing, a whole number (gems, booster minutes,
// anything passed through unpriced) or a big number (coins, knowledge and research points).
// The reward type says which one a consumer must find.
using RewardObject = std::variant<std::monostate, int, ScientificNotation>;

// The count as a widget shows it: the whole number in decimal, the big number's display
// text, or nothing.
std::string RewardCountText(const RewardObject& count);

}  // namespace Game
