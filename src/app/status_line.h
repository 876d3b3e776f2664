#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/offline_earnings.h"

namespace Game {

class GameScene;

// One short line on the state of a game scene: play time, coins with their income per minute,
// the resource under research and its time left, open factories, wallet and prestige.
std::string StatusLine(const GameScene& scene, double playedSeconds);

// The line a returning player reads when the offline earnings are paid: the time away, the
// cap, the share of the income paid, and what was paid.
std::string WelcomeBackLine(const OfflineEarnings::RewardData& reward);

// What a host without a screen prints while the game runs: a first line after 10 seconds of
// play, then one every minute, and the welcome-back line when the offline earnings are paid.
class StatusReporter {
public:
    static constexpr double FirstLineSeconds = 10.0;
    static constexpr double IntervalSeconds = 60.0;

    // The lines to print now (usually none).
    std::vector<std::string> Poll(const GameScene& scene, double playedSeconds);

private:
    double _next = FirstLineSeconds;
    const GameScene* _scene = nullptr;
    std::optional<OfflineEarnings::RewardData> _offered;
};

}  // namespace Game
