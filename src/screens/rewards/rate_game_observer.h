#pragma once

#include <map>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "production/factory_resource_collection.h"

namespace Game::UI {

class RateGameWindow;

// Brings up the rate prompt at the first upgrade of one of the chosen factories, at most once
// every 30 minutes, and never again once the player has rated.
class RateGameObserver final : public engine::Component {
public:
    static constexpr const char* KeyRateGame = "IsRateGame";
    static constexpr std::chrono::seconds DifferenceBetweenQuery{1800};

    RateGameObserver(RateGameWindow* rateGameWindow, std::vector<int> dotFactoryFirstUpgrades)
        : _rateGameWindow(rateGameWindow), _dotFactoryFirstUpgrades(std::move(dotFactoryFirstUpgrades)) {}

    void Awake() override;
    void OnShow() override;
    void OnHide() override { _rated.Reset(); }

    // `firstUpgradedFactories`: the factories upgraded in earlier runs, which never prompt.
    void Construct(FactoryResourceCollection& factories, const std::vector<int>& firstUpgradedFactories);

    std::size_t ObservedCount() const { return _observed.size(); }

private:
    void OnFirstUpgraded(FactoryResource& factory);
    void OnRated();
    bool IsRated() const;

    RateGameWindow* _rateGameWindow;
    std::vector<int> _dotFactoryFirstUpgrades;
    DateTime _lastQuery{};
    std::map<int, Subscription> _observed;
    Subscription _rated;
};

}  // namespace Game::UI
