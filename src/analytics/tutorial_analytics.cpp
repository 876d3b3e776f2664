/*
 * Sends an event such as Tutorial_Ended_2, numbered by what the state reports when Upgraded fires.
 */
#include "analytics/tutorial_analytics.h"

#include "analytics/analytics_events.h"
#include "analytics/analytics_serivce.h"

namespace Game::Analytics {

TutorialAnalytics::TutorialAnalytics(StateTutorial& tutorial)
    : _upgraded(tutorial.Upgraded.Subscribe(
          [](StateTutorial& state) { AnalyticsSerivce::Track(Events::TutorialEnded(state.Number())); })) {}

}  // namespace Game::Analytics
