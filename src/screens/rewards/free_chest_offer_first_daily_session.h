#pragma once

#include "base/event.h"
#include "core/offer_maker.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "screens/rewards/reward_game_state.h"

namespace QuelLibrary::UI {
class IWindowAnimation;
class WindowQueue;
}  // namespace QuelLibrary::UI

namespace Game::UI {

// Opens the free-chest window by itself on the first session of a day, once the tutorial is
// over and while today's chest is still there. As an entry of the start-up offer queue it
// waits its turn: TryMakeOffer decides (and marks the day as offered), Open puts the chest
// window into the window queue, and Closed follows when that window has closed, so the
// chest never opens over another start-up offer and the queue goes on after it.
class FreeChestOfferFirstDailySession final : public IOfferMaker {
public:
    static constexpr const char* SavedKey = "FirstDailySession";

    FreeChestOfferFirstDailySession(RewardGameState& gameState, QuelLibrary::UI::WindowQueue& windowQueue,
                                    QuelLibrary::UI::IWindowAnimation& freeDailyChestWindow,
                                    Platform::IPreferences& preferences, const Game::Platform::IClock& clock)
        : _gameState(&gameState),
          _windowQueue(&windowQueue),
          _freeDailyChestWindow(&freeDailyChestWindow),
          _preferences(&preferences),
          _clock(&clock) {}

    bool TryMakeOffer() override;
    void Open() override;

    // False when today's offer was already made; otherwise marks today and is true.
    bool CheckFirstSession();

private:
    void SaveDateSession();
    void OnWindowClosed();

    RewardGameState* _gameState;
    QuelLibrary::UI::WindowQueue* _windowQueue;
    QuelLibrary::UI::IWindowAnimation* _freeDailyChestWindow;
    Platform::IPreferences* _preferences;
    const Game::Platform::IClock* _clock;
    Subscription _windowClosed;
};

}  // namespace Game::UI
