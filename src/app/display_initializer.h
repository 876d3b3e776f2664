#pragma once

#include "app/initializer.h"

namespace Game {

namespace UI {
class IntValueDisplay;
class ScnValueDisplay;
}  // namespace UI

// The head-up counters: coins and gems bound to the wallet, then the daily-bonus marker.
class DisplayInitializer final : public IInitializer {
public:
    // Set by the HUD builder; a scene without a HUD leaves them unset.
    void SetDisplays(UI::ScnValueDisplay* coinsDisplay, UI::IntValueDisplay* gemsDisplay) {
        _coinsDisplay = coinsDisplay;
        _gemsDisplay = gemsDisplay;
    }
    // Set by the daily-bonus marker's builder.
    void SetDailyBonusChecker(IInitializer* dailyBonusChecker) { _dailyBonusChecker = dailyBonusChecker; }

    void Init(GameInfo& gameInfo) override;

private:
    UI::ScnValueDisplay* _coinsDisplay = nullptr;
    UI::IntValueDisplay* _gemsDisplay = nullptr;
    IInitializer* _dailyBonusChecker = nullptr;
};

}  // namespace Game
