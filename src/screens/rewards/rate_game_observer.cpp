/*
 * Decides in two stages when to ask for a rating: Construct or a factory's level change marks the
 * prompt as pending, and Update opens it once the screen has been free long enough. The rated flag
 * and the version last asked in are kept in the preferences; the pending state and the timer
 * belong to this object alone.
 */
#include "screens/rewards/rate_game_observer.h"

#include "platform/services.h"
#include "screens/rewards/rate_game_window.h"
#include "ui/open_windows.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace Game::UI {

void RateGameObserver::Awake() {
    QuelLibrary::UI::Required(_rateGameWindow, *this, "RateGameObserver", "rate window");
}

void RateGameObserver::OnShow() {
    _rated = _rateGameWindow->Rated.Subscribe([this] { OnRated(); });
}

std::string RateGameObserver::Version() const {
    return Services().device != nullptr ? Services().device->ApplicationVersion() : std::string();
}

bool RateGameObserver::MayAsk() const {
    const Platform::IPreferences& preferences = *Services().preferences;
    if (preferences.GetInt(KeyRateGame, 0) == 1) return false;
    // HasKey tells a player who was never asked from one who was asked in some version.
    return !preferences.HasKey(KeyAskedVersion) || preferences.GetString(KeyAskedVersion) != Version();
}

void RateGameObserver::Construct(FactoryResourceCollection& factories, double prestige) {
    _factories = &factories;
    Platform::IPreferences& preferences = *Services().preferences;
    if (!preferences.HasKey(KeyRateGame)) preferences.SetInt(KeyRateGame, 0);
    if (!MayAsk()) return;
    // A multiplier of exactly 1.0 goes on to the factory count.
    if (prestige > 1.0) {
        _pending = true;
        return;
    }
    // Only factories still at level 0 can add to the count, so the others need no subscription.
    for (FactoryResource& factory : factories)
        if (factory.Level() == 0) _levels.push_back(factory.OnChangeLevel.Subscribe([this](int) { OnLevelChanged(); }));
    // A loaded game may already have enough factories, with no level change to come.
    OnLevelChanged();
}

void RateGameObserver::OnLevelChanged() {
    // Counted afresh each time, so upgrading one factory repeatedly doesn't count twice: four
    // factories at level 10 are still four.
    int built = 0;
    for (const FactoryResource& factory : *_factories) built += factory.Level() > 0 ? 1 : 0;
    if (built < _factoriesBuilt) return;
    _levels.clear();
    _pending = true;
}

void RateGameObserver::Update(float deltaTime) {
    if (!_pending) return;
    if (QuelLibrary::UI::AnyWindowOpen(_windows)) {
        // The free time has to be unbroken: after 1.5 seconds a window opening sends the count
        // back to 0.
        _freeFor = 0.0f;
        return;
    }
    _freeFor += deltaTime;
    if (_freeFor < FreeSeconds) return;
    // Cleared before the check below, so a refusal isn't tried again every frame.
    _pending = false;
    // Checked again at the moment of asking: the preferences may have changed since.
    if (!MayAsk()) return;
    Platform::IPreferences& preferences = *Services().preferences;
    // Stored before the prompt opens, so quitting while it is up still counts as having been
    // asked.
    preferences.SetString(KeyAskedVersion, Version());
    preferences.Save();
    _rateGameWindow->WindowAnimation().Open();
}

void RateGameObserver::OnRated() {
    Services().preferences->SetInt(KeyRateGame, 1);
    Services().preferences->Save();
}

}  // namespace Game::UI
