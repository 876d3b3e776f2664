#include "analytics/factory_analytics.h"

#include <algorithm>

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"

namespace Game::Analytics {

FactoryAnalytics::FactoryAnalytics(std::vector<int>& firstUpgradedFactories,
                                   FactoryResourceCollection& factories)
    : _analytics(&firstUpgradedFactories) {
    // The first-upgrade handler is subscribed before the general one, so a factory's first
    // upgrade is reported before the upgrade itself.
    for (FactoryResource& factory : factories) {
        if (std::find(_analytics->begin(), _analytics->end(), factory.Id()) == _analytics->end()) {
            _firstUpgrades.emplace(factory.Id(), factory.Upgraded.Subscribe([this](FactoryResource& f) {
                OnFirstUpgradedFactory(f);
            }));
        }
        _upgrades.push_back(factory.Upgraded.Subscribe([this](FactoryResource& f) { OnUpgradedFactory(f); }));
    }
}

void FactoryAnalytics::OnFirstUpgradedFactory(FactoryResource& factory) {
    const int id = factory.Id();
    // The subscription may be running this very handler; the event copes with that.
    _firstUpgrades.erase(id);
    _analytics->push_back(id);
    AnalyticsService::Track(Events::FactoryFirstUpgrade(id));
}

void FactoryAnalytics::OnUpgradedFactory(FactoryResource& factory) {
    AnalyticsService::Track(Events::FactoryUpgrade(factory.Id()));
}

}  // namespace Game::Analytics
