#pragma once

#include <memory>
#include <vector>

#include "analytics/daily_bonus_analytics.h"
#include "analytics/factory_analytics.h"
#include "analytics/tutorial_analytics.h"
#include "engine/component.h"

namespace Game::Analytics {

// Keeps the model trackers alive for the scene. Started once by the game initializer with the
// pieces of the game state they watch.
class AnalyticsInitializer final : public engine::Component {
public:
    AnalyticsInitializer() = default;

    // Creates the factory, daily-bonus and tutorial trackers, in that order. A second call
    // replaces them, so no event is ever reported twice.
    void Init(std::vector<int>& firstUpgradedFactories, FactoryResourceCollection& factories,
              DailyBonusCollection& dailyBonus, StateTutorial& tutorial);

    void OnDestroy() override;

private:
    std::unique_ptr<FactoryAnalytics> _factoryAnalytics;
    std::unique_ptr<DailyBonusAnalytics> _dailyBonusAnalytics;
    std::unique_ptr<TutorialAnalytics> _tutorialAnalytics;
};

}  // namespace Game::Analytics
