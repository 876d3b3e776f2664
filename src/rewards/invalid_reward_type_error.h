#pragma once

#include <stdexcept>

#include "rewards/reward_type.h"

namespace Game {

// A priced reward whose count is not the kind its type needs: a programming error, since
// pricing always yields the kind crediting expects.
class InvalidRewardTypeError final : public std::invalid_argument {
public:
    explicit InvalidRewardTypeError(RewardType type)
        : std::invalid_argument("The reward count does not match its type"), _type(type) {}

    RewardType Type() const { return _type; }

private:
    RewardType _type;
};

}  // namespace Game
