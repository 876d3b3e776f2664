/*
 * Decides whether to offer the chest window at start-up and remembers the day in preferences, so a
 * second try on the same date is refused.
 */
#include "screens/rewards/free_chest_offer_first_daily_session.h"

#include <charconv>
#include <string>

#include "ui/window_animation.h"
#include "ui/window_queue.h"

namespace Game::UI {

bool FreeChestOfferFirstDailySession::TryMakeOffer() {
    if (_gameState->StateTutorial.IsNeed()) return false;
    // A true answer is taken to mean that today's chest is gone, just as FreeDailyChestChecker
    // hides the chest on it.
    if (_gameState->FreeDailyChest.IsAvailableToday()) return false;
    // Comes last because it saves today's date: a refusal above leaves the day unmarked for a
    // later try.
    return CheckFirstSession();
}

void FreeChestOfferFirstDailySession::Open() {
    _windowClosed = _freeDailyChestWindow->Closed.Subscribe([this] { OnWindowClosed(); });
    _windowQueue->AddWindow(*_freeDailyChestWindow);
}

void FreeChestOfferFirstDailySession::OnWindowClosed() {
    _windowClosed.Reset();
    Closed.Invoke();
}

bool FreeChestOfferFirstDailySession::CheckFirstSession() {
    if (_preferences->HasKey(SavedKey)) {
        const std::string text = _preferences->GetString(SavedKey);
        std::int64_t fileTime = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fileTime);
        // The whole text must parse as a number; otherwise it counts as no saved date and is
        // overwritten below.
        if (error == std::errc() && end == text.data() + text.size() &&
            Game::Platform::FromFileTime(fileTime) == _clock->Today())
            return false;
    }
    SaveDateSession();
    return true;
}

void FreeChestOfferFirstDailySession::SaveDateSession() {
    _preferences->SetString(SavedKey, std::to_string(Game::Platform::ToFileTime(_clock->Today())));
    _preferences->Save();
}

}  // namespace Game::UI
