/*
 * Watches chosen factories and opens the rate prompt at their first upgrade, unless the player has
 * rated or was asked too recently. Construct keeps one subscription per factory id in _observed,
 * and each is dropped when it first fires. The rating itself lives in the preferences.
 */
#include "screens/rewards/rate_game_observer.h"

#include <algorithm>

#include "platform/services.h"
#include "screens/rewards/rate_game_window.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace Game::UI {

void RateGameObserver::Awake() {
    QuelLibrary::UI::Required(_rateGameWindow, *this, "RateGameObserver", "rate window");
}

void RateGameObserver::OnShow() {
    _rated = _rateGameWindow->Rated.Subscribe([this] { OnRated(); });
}

bool RateGameObserver::IsRated() const {
    return Services().preferences->GetInt(KeyRateGame, 0) == 1;
}

void RateGameObserver::Construct(FactoryResourceCollection& factories,
                                 const std::vector<int>& firstUpgradedFactories) {
    // A year back, so the interval never blocks the first chance of a run.
    _lastQuery = Services().clock->Now() - std::chrono::hours(24 * 365);
    Platform::IPreferences& preferences = *Services().preferences;
    if (!preferences.HasKey(KeyRateGame)) preferences.SetInt(KeyRateGame, 0);
    // After a rating no factory is observed at all.
    if (IsRated()) return;
    auto contains = [](const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (FactoryResource& factory : factories) {
        const int id = factory.Id();
        if (!contains(_dotFactoryFirstUpgrades, id) || contains(firstUpgradedFactories, id)) continue;
        _observed[id] =
            factory.Upgraded.Subscribe([this](FactoryResource& upgraded) { OnFirstUpgraded(upgraded); });
    }
}

void RateGameObserver::OnFirstUpgraded(FactoryResource& factory) {
    // Dropped before the checks, so an upgrade inside the interval uses up that factory's chance.
    // After a prompt at minute 0, a first upgrade at minute 20 opens nothing, while another
    // factory's at minute 30 prompts again.
    _observed.erase(factory.Id());
    const DateTime now = Services().clock->Now();
    if (now - _lastQuery < DifferenceBetweenQuery || IsRated()) return;
    // Moved only by a real prompt, so refused upgrades do not lengthen the wait.
    _lastQuery = now;
    _rateGameWindow->WindowAnimation().Open();
}

void RateGameObserver::OnRated() {
    Services().preferences->SetInt(KeyRateGame, 1);
    Services().preferences->Save();
}

}  // namespace Game::UI
