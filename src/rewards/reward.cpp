/*
 * Turns a reward count into the text to display; an empty count gives an empty string.
 */
#include "rewards/reward.h"

namespace Game {

std::string RewardCountText(const RewardObject& count) {
    if (const int* whole = std::get_if<int>(&count)) return std::to_string(*whole);
    if (const ScientificNotation* big = std::get_if<ScientificNotation>(&count)) return big->ToString();
    return {};
}

}  // namespace Game
