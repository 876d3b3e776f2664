/*
 * Turns the tutorial state's Upgraded event into an analytics event that carries the state's
 * number when it fires.
 */
#include "analytics/tutorial_analytics.h"

#include "analytics/analytics_events.h"
#include "analytics/analytics_service.h"

namespace Game::Analytics {

TutorialAnalytics::TutorialAnalytics(StateTutorial& tutorial)
    : _upgraded(tutorial.Upgraded.Subscribe(
          [](StateTutorial& state) { AnalyticsService::Track(Events::TutorialEnded(state.Number())); })) {}

}  // namespace Game::Analytics
