#pragma once

#include <vector>

#include "rewards/daily_bonus_config.h"

namespace Game {

class GameInfo;
class IInitializer;

// The windows that need the game state before the first frame: the daily-bonus window.
class WindowInitializer {
public:
    // Set by the daily-bonus window's builder, with the days the window shows (they must live
    // as long as the scene); until that window exists the step does nothing.
    void SetDailyBonusWindow(IInitializer* dailyBonusWindow, const std::vector<DailyBonusConfig>* days = nullptr) {
        _dailyBonusWindow = dailyBonusWindow;
        _dailyBonusDays = days;
    }
    // The days the window was given, or null when the scene has no daily-bonus window.
    const std::vector<DailyBonusConfig>* DailyBonusDays() const {
        return _dailyBonusWindow != nullptr ? _dailyBonusDays : nullptr;
    }
    void Init(GameInfo& gameInfo);

private:
    IInitializer* _dailyBonusWindow = nullptr;
    const std::vector<DailyBonusConfig>* _dailyBonusDays = nullptr;
};

}  // namespace Game
