#pragma once

#include <string>
#include <utility>

#include "rewards/reward.h"

namespace Game {

// A reward together with the picture that shows it. The icon travels unchanged from the
// authored entry to its priced form. Immutable.
template <typename T>
class ExtendedRewardData {
public:
    ExtendedRewardData(std::string icon, Game::RewardData<T> rewardData)
        : _icon(std::move(icon)), _rewardData(std::move(rewardData)) {}

    // Sprite id of the picture.
    const std::string& Icon() const { return _icon; }
    const Game::RewardData<T>& RewardData() const { return _rewardData; }

private:
    std::string _icon;
    Game::RewardData<T> _rewardData;
};

}  // namespace Game
