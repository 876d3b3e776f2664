#pragma once

#include <map>
#include <vector>

#include "base/event.h"
#include "production/factory_resource_collection.h"

namespace Game::Analytics {

// Reports every factory upgrade, and before it the first upgrade ever of each factory. The
// ids already reported live in the saved game, so a first upgrade is reported once per
// saved game.
class FactoryAnalytics {
public:
    // `firstUpgradedFactories` is the game state's own list: ids are appended to it, so the
    // next save writes them. It must outlive the tracker.
    FactoryAnalytics(std::vector<int>& firstUpgradedFactories, FactoryResourceCollection& factories);
    FactoryAnalytics(const FactoryAnalytics&) = delete;
    FactoryAnalytics& operator=(const FactoryAnalytics&) = delete;

private:
    void OnFirstUpgradedFactory(FactoryResource& factory);
    void OnUpgradedFactory(FactoryResource& factory);

    std::vector<int>* _analytics;
    std::map<int, Subscription> _firstUpgrades;
    std::vector<Subscription> _upgrades;
};

}  // namespace Game::Analytics
