/*
 * Creates and drops the trackers that turn changes in the game state into analytics events.
 */
#include "analytics/analytics_initializer.h"

namespace Game::Analytics {

void AnalyticsInitializer::Init(std::vector<int>& firstUpgradedFactories,
                                FactoryResourceCollection& factories, DailyBonusCollection& dailyBonus,
                                StateTutorial& tutorial) {
    // Without this, each old tracker would still be subscribed while its replacement is being
    // built.
    Stop();
    _factoryAnalytics = std::make_unique<FactoryAnalytics>(firstUpgradedFactories, factories);
    _dailyBonusAnalytics = std::make_unique<DailyBonusAnalytics>(dailyBonus);
    _tutorialAnalytics = std::make_unique<TutorialAnalytics>(tutorial);
}

void AnalyticsInitializer::Stop() {
    _tutorialAnalytics.reset();
    _dailyBonusAnalytics.reset();
    _factoryAnalytics.reset();
}

}  // namespace Game::Analytics
