#pragma once

#include <memory>
#include <vector>

#include "analytics/daily_bonus_analytics.h"
#include "analytics/factory_analytics.h"
#include "analytics/tutorial_analytics.h"

namespace Game::Analytics {

// Keeps the model trackers alive for the scene. Started once by the game initializer with the
// pieces of the game state they watch; whoever owns it keeps it no longer than that state.
class AnalyticsInitializer final {
public:
    AnalyticsInitializer() = default;
    AnalyticsInitializer(const AnalyticsInitializer&) = delete;
    AnalyticsInitializer& operator=(const AnalyticsInitializer&) = delete;
    ~AnalyticsInitializer() { Stop(); }

    // Creates the factory, daily-bonus and tutorial trackers, in that order. A second call
    // replaces them, so no event is ever reported twice.
    void Init(std::vector<int>& firstUpgradedFactories, FactoryResourceCollection& factories,
              DailyBonusCollection& dailyBonus, StateTutorial& tutorial);

    // Stops watching: the trackers go, in the reverse order of their creation.
    void Stop();

private:
    std::unique_ptr<FactoryAnalytics> _factoryAnalytics;
    std::unique_ptr<DailyBonusAnalytics> _dailyBonusAnalytics;
    std::unique_ptr<TutorialAnalytics> _tutorialAnalytics;
};

}  // namespace Game::Analytics
