#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "production/factory_resource_collection.h"

namespace engine {
class GameObject;
}

namespace Game::UI {

class RateGameWindow;

// Asks for a rating when the player has something to be pleased about: the run's fifth
// factory built, or a game that has been through a prestige. It asks at most once per version
// of the game (the version asked in is kept in the preferences), never over another window
// (a milestone reached while one is open waits until none has been open for FreeSeconds, so
// it does not slip in between the start-up offers either), and never again once the player
// has rated.
class RateGameObserver final : public engine::Component {
public:
    static constexpr const char* KeyRateGame = "IsRateGame";
    static constexpr const char* KeyAskedVersion = "RateGameAskedVersion";
    static constexpr int DefaultFactoriesBuilt = 5;
    static constexpr float FreeSeconds = 2.0f;

    // `windows`: the layer every window hangs from (none: nothing is waited for).
    RateGameObserver(RateGameWindow* rateGameWindow, const engine::GameObject* windows,
                     int factoriesBuilt = DefaultFactoriesBuilt)
        : _rateGameWindow(rateGameWindow), _windows(windows), _factoriesBuilt(factoriesBuilt) {}

    void Awake() override;
    void OnShow() override;
    void OnHide() override { _rated.Reset(); }
    void Update(float deltaTime) override;

    // `prestige`: the run's prestige multiplier (above 1 after a prestige).
    void Construct(FactoryResourceCollection& factories, double prestige);

    // A milestone is reached and the prompt waits for the screen to be free.
    bool IsPending() const { return _pending; }

private:
    void OnLevelChanged();
    void OnRated();
    bool MayAsk() const;
    std::string Version() const;

    RateGameWindow* _rateGameWindow;
    const engine::GameObject* _windows;
    int _factoriesBuilt;
    FactoryResourceCollection* _factories = nullptr;
    bool _pending = false;
    float _freeFor = 0.0f;
    std::vector<Subscription> _levels;
    Subscription _rated;
};

}  // namespace Game::UI
