#pragma once

namespace Game {

class DailyBonusCalendar;
class GameScope;
class HeadlessOfflineEarningsWindow;
class OfflineEarnings;
namespace UI {
class OfflineEarningsWindow;
}

// What the autoplayer plays on: the game scene (with or without screens), or the model alone
// in a simulated run.
class IAutoPlayedGame {
public:
    virtual ~IAutoPlayedGame() = default;
    virtual GameScope& Scope() const = 0;
    virtual DailyBonusCalendar& DailyBonus() const = 0;
    virtual Game::OfflineEarnings& OfflineEarnings() const = 0;
    virtual HeadlessOfflineEarningsWindow& OfflineEarningsWindow() const = 0;
    // The offline-earnings window on the screen, or null without screens.
    virtual UI::OfflineEarningsWindow* OfflineEarningsOnScreen() const = 0;
    // Closes the start-up offer windows shown on the screen (none without screens).
    virtual void CloseOfferWindows() = 0;
    // The prestige reset has written a new run: the game is to be built again from it.
    virtual void Reload() = 0;
};

}  // namespace Game
